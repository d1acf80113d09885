#pragma once
// The game previews of solp.dat: one line per game number, scrambled with a digit key; plain,
// a line is four characters of its own followed by 9-digit groups, each a picture number
// (1-based into the preview pictures) and the picture's x and y in the preview box.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/card.h"

namespace quillon {

// Not a secret: it only keeps the file from being edited by hand.
inline constexpr std::string_view PreviewKey = "4718290356";
inline constexpr std::string_view PreviewFileName = "solp.dat";
inline constexpr std::string_view PreviewLineStart = "0100";

// The preview box the lines are laid out for, and where a picture's (x, y) is drawn in it.
inline constexpr int PreviewBoxWidth = 300;
inline constexpr int PreviewBoxHeight = 210;
inline constexpr int PreviewDrawOffsetX = 3;
inline constexpr int PreviewDrawOffsetY = 8;

inline constexpr int PreviewPictureCount = 99;

struct PreviewPiece {
  int picture = 0;  // 1 .. 99
  int x = 0;        // 0 .. 999
  int y = 0;
  bool operator==(const PreviewPiece&) const = default;
};

// The scrambler of stored values: adds (or takes off) the character codes of the key's digits,
// the key repeated over the text.
std::string DigitKeyScramble(std::string_view plain, std::string_view key);
std::string DigitKeyUnscramble(std::string_view stored, std::string_view key);

// The stored line of a preview.
std::string EncodePreviewLine(const std::vector<PreviewPiece>& pieces);
// The pieces of a stored line; a group that is not nine digits or names no picture is skipped.
std::vector<PreviewPiece> DecodePreviewLine(std::string_view stored);

// The names of the 99 preview pictures by slot (slot = picture number - 1). Slots 0..51 are the
// mini faces (hearts, diamonds, clubs, spades, Ace to King), which are cut from the suit sheets.
const std::array<std::string_view, PreviewPictureCount>& PreviewPictureNames();
// The picture number of a card's mini face (a joker's for 209 and above); nothing for no card.
std::optional<int> MiniFacePicture(CardCode card);
// The picture number of a named preview picture ("DL001", "SL002" ...).
std::optional<int> PreviewPictureNumber(std::string_view name);

}  // namespace quillon
