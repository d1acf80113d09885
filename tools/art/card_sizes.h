#pragma once
// The card size classes and their pixel sizes.
#include <QChar>

namespace quillon::art {

struct CardSize {
  char letter;
  int width;
  int height;
};

// X, S, B, M and L; nullptr for any other letter.
inline const CardSize* CardSizeOf(QChar letter) {
  static constexpr CardSize sizes[] = {
      {'X', 102, 138}, {'S', 85, 115}, {'B', 71, 96}, {'M', 59, 80}, {'L', 25, 32}};
  for (const auto& size : sizes)
    if (letter == QChar(size.letter)) return &size;
  return nullptr;
}

}  // namespace quillon::art
