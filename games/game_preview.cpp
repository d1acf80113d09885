/*
 * Converts game previews between lists of placed pictures and scrambled text lines, and maps
 * pictures to their numbers. Encoding writes nine digits per piece after a fixed start and then
 * shifts each character by the key; decoding reverses the shift and reads the groups back. Picture
 * numbers are one more than the slot in the name table, and the card and name lookups use that
 * same numbering.
 */
#include "games/game_preview.h"

#include <algorithm>

#include "core/text.h"

namespace quillon {

namespace {
constexpr std::size_t GroupWidth = 9;
constexpr int FieldWidth = 3;
constexpr int MaxCoordinate = 999;
constexpr int FacesPerDeck = 52;

std::string ShiftByKey(std::string_view text, std::string_view key, int sign) {
  std::string out(text);
  // An empty key would make the modulo below divide by zero, so the text is returned unchanged.
  if (key.empty()) return out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int shift = static_cast<unsigned char>(key[i % key.size()]);
    // The sum wraps within one byte, so the opposite sign restores it exactly. For example '0'
    // (48) shifted by key digit '4' (52) is stored as 100, and 100 - 52 gives 48 again.
    out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) + sign * shift);
  }
  return out;
}

std::optional<int> Digits(std::string_view text) {
  // Checked before parsing so that a sign or blank inside a field, as in "-05", is refused.
  if (text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  long long value = 0;
  if (!ParseInteger(text, value)) return std::nullopt;
  return static_cast<int>(value);
}

std::array<std::string_view, PreviewPictureCount> MakeNames() {
  std::array<std::string_view, PreviewPictureCount> names{};
  // Static because the returned views point into these strings, which must outlive the call.
  static const std::array<std::string, FacesPerDeck> faces = [] {
    std::array<std::string, FacesPerDeck> f;
    const char suits[] = {'H', 'D', 'C', 'S'};
    // Index 14 gives suit 14 / 13 = 1 and rank 14 % 13 + 1 = 2, so "D02".
    for (int i = 0; i < FacesPerDeck; ++i)
      f[static_cast<std::size_t>(i)] = suits[i / 13] + ZeroFilled(i % 13 + 1, 2);
    return f;
  }();
  for (int i = 0; i < FacesPerDeck; ++i)
    names[static_cast<std::size_t>(i)] = faces[static_cast<std::size_t>(i)];
  constexpr std::string_view named[] = {"Joker_L", "DL001", "WL001", "WL002", "WL004",
                                        "WL005",   "WL007", "WL008", "WL009", "WL010",
                                        "WL011",   "SL001", "SL002"};
  // These 13 names fill slots 52 to 64. Stored lines refer to pictures by slot, so reordering any
  // name changes what existing previews show.
  for (std::size_t i = 0; i < std::size(named); ++i) names[52 + i] = named[i];
  names[65] = "Tab_d_01";
  names[66] = "Tab_d_02";
  static constexpr std::string_view fans[] = {
      "Tab_v_01", "Tab_v_02", "Tab_v_03", "Tab_v_04", "Tab_v_05", "Tab_v_06",
      "Tab_v_07", "Tab_v_08", "Tab_v_09", "Tab_v_10", "Tab_h_01", "Tab_h_02",
      "Tab_h_03", "Tab_h_04", "Tab_h_05", "Tab_h_06", "Tab_h_07", "Tab_h_08",
      "Tab_h_09", "Tab_h_10", "Tab_a_01", "Tab_a_02", "Tab_a_03", "Tab_a_04",
      "Tab_a_05", "Tab_a_06", "Tab_a_07", "Tab_a_08", "Tab_a_09"};
  for (std::size_t i = 0; i < std::size(fans); ++i) names[67 + i] = fans[i];
  names[96] = "SL003";
  names[97] = "Tab_s_01";
  names[98] = "Tab_a_10";
  return names;
}
}  // namespace

std::string DigitKeyScramble(std::string_view plain, std::string_view key) {
  return ShiftByKey(plain, key, 1);
}

std::string DigitKeyUnscramble(std::string_view stored, std::string_view key) {
  return ShiftByKey(stored, key, -1);
}

std::string EncodePreviewLine(const std::vector<PreviewPiece>& pieces) {
  std::string plain(PreviewLineStart);
  for (const PreviewPiece& p : pieces) {
    plain += ZeroFilled(p.picture, FieldWidth);
    // Clamping keeps every coordinate at three digits, since a fourth would shift all later
    // groups. Picture 53 at (12, 1200) becomes 053012999.
    plain += ZeroFilled(std::clamp(p.x, 0, MaxCoordinate), FieldWidth);
    plain += ZeroFilled(std::clamp(p.y, 0, MaxCoordinate), FieldWidth);
  }
  return DigitKeyScramble(plain, PreviewKey);
}

std::vector<PreviewPiece> DecodePreviewLine(std::string_view stored) {
  const std::string plain = DigitKeyUnscramble(stored, PreviewKey);
  std::vector<PreviewPiece> pieces;
  if (plain.size() <= PreviewLineStart.size()) return pieces;
  const std::string_view groups = std::string_view(plain).substr(PreviewLineStart.size());
  // A tail shorter than nine characters is ignored.
  for (std::size_t at = 0; at + GroupWidth <= groups.size(); at += GroupWidth) {
    const auto picture = Digits(groups.substr(at, FieldWidth));
    const auto x = Digits(groups.substr(at + FieldWidth, FieldWidth));
    const auto y = Digits(groups.substr(at + 2 * FieldWidth, FieldWidth));
    // The range check lets callers use picture - 1 as a slot without going out of bounds.
    if (!picture || !x || !y || *picture < 1 || *picture > PreviewPictureCount) continue;
    pieces.push_back({*picture, *x, *y});
  }
  return pieces;
}

const std::array<std::string_view, PreviewPictureCount>& PreviewPictureNames() {
  static const std::array<std::string_view, PreviewPictureCount> names = MakeNames();
  return names;
}

std::optional<int> MiniFacePicture(CardCode card) {
  if (card <= 0) return std::nullopt;
  // Must precede the modulo, which would turn code 209 into picture 1, the ace of hearts. Jokers
  // get 53, the slot after the faces.
  if (card >= FirstJoker) return FacesPerDeck + 1;
  // Folds further decks onto the first: code 53 gives 1 and 104 gives 52.
  return (card - 1) % FacesPerDeck + 1;
}

std::optional<int> PreviewPictureNumber(std::string_view name) {
  const auto& names = PreviewPictureNames();
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin()) + 1;
}

}  // namespace quillon
