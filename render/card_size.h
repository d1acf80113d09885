#pragma once
// Where each card lies on the sheets of a card set (the size classes are in core/card_size.h).
// Plain C++: nothing here needs a display.
#include <optional>
#include <string_view>

#include "core/card_size.h"

namespace quillon {

// Cards per row of a sheet; a suit fills three rows (ace to five, six to ten, jack to king).
inline constexpr int SheetColumns = 5;
inline constexpr int SheetRowsPerSuit = 3;
inline constexpr int WholeSheetRows = 12;
inline constexpr int CardsPerSuit = 13;
inline constexpr int SuitCount = 4;
inline constexpr int JokerImageIndex = 52;
inline constexpr int CardImageCount = 53;

// The class whose whole 5 x 12 sheet has exactly these dimensions; nothing for other sizes.
std::optional<char> ClassOfWholeSheet(int width, int height);

// The suit (0 hearts .. 3 spades) whose pictures stand for `suit` under the game's suit-count
// parameter: 1 shows spades for every suit, 2 hearts for the red suits and spades for the black.
int PictureSuit(int suit, int suitCount);

// "H", "D", "C", "S" for suits 0..3.
char SuitLetter(int suit);

// The face image of a card code: code 1..208 -> 0..51 (every deck shares the pictures),
// above 208 the joker (52), 0 or a negative code -1 (no image).
int CardImageIndex(int code);

}  // namespace quillon
