#include "render/card_size.h"

#include <array>

namespace quillon {

std::optional<char> ClassOfWholeSheet(int width, int height) {
  for (const CardSizeClass& size : CardSizeClasses) {
    if (size.sheetWidth > 0 && width == size.sheetWidth && height == size.sheetHeight) {
      return size.letter;
    }
  }
  return std::nullopt;
}

int PictureSuit(int suit, int suitCount) {
  switch (suitCount) {
    case 1: return 3;
    case 2: return suit < 2 ? 0 : 3;
    default: return suit;
  }
}

char SuitLetter(int suit) {
  static constexpr std::array<char, 4> letters{'H', 'D', 'C', 'S'};
  return letters.at(suit);
}

int CardImageIndex(int code) {
  if (code <= 0) return -1;
  if (code > 208) return JokerImageIndex;
  return (code - 1) % 52;
}

}  // namespace quillon
