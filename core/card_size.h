#pragma once
// The five card size classes and their pixel sizes.
#include <optional>
#include <string_view>

namespace quillon {

struct CardSizeClass {
  char letter;  // held at parameter block position 128
  int width;
  int height;
  int sheetWidth;  // a card-set sheet holds 5 x 12 cards; 0 where the class has none
  int sheetHeight;
  std::string_view messageName;  // how messages name the class; empty where they never do
};

inline constexpr CardSizeClass CardSizeClasses[] = {
    {'X', 102, 138, 510, 1656, "Extra Large"},
    {'S', 85, 115, 425, 1380, "Large"},
    {'B', 71, 96, 355, 1152, ""},
    {'M', 59, 80, 295, 960, "Medium"},
    {'L', 25, 32, 0, 0, ""},  // only the game previews use it
};

// The class of a letter; nothing for any other letter.
inline std::optional<CardSizeClass> FindCardSizeClass(char letter) {
  for (const CardSizeClass& c : CardSizeClasses) {
    if (c.letter == letter) return c;
  }
  return std::nullopt;
}

}  // namespace quillon
