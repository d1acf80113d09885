#pragma once
// Painting one card picture with rounded corners. Card pictures are rectangles: before one is
// copied, the pixels at its corners are taken from what lies under them, so that the cloth or
// the card below shows through.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

namespace quillon {

enum class CornerStyle {
  Plain,        // top corners from the target, bottom corners from the background
  OnThickPile,  // as Plain, but the bottom-right corner takes the colour of the pile's edge
  Sideways,     // all four corners from the target (cards fanned across each other)
};

// The silver of a thick pile's edge.
inline const QColor PileEdgeColour{192, 192, 192};
// Class L cards are too small to round: only the corner pixel itself is replaced.
inline constexpr int SmallestCardWidth = 25;

// The shaped pixels of a w x h card rectangle, relative to its top-left corner: top-left,
// top-right, bottom-left, bottom-right, three each (one each for the smallest cards).
struct CardCorners {
  std::vector<QPoint> topLeft, topRight, bottomLeft, bottomRight;
};
CardCorners CornerPixels(int width, int height);

// Paints `picture` at `at` on the target with its corners shaped.
void PaintCardPicture(QImage& target, const QImage& background, const QImage& picture, QPoint at,
                      CornerStyle style);
// Puts back the background's pixels at the twelve corner pixels of a card rectangle; the
// background is read `backgroundShiftY` rows lower (a window surface over a scrolled table).
void RestoreCorners(QImage& target, const QImage& background, const QRect& card,
                    int backgroundShiftY = 0);
// Copies the rectangle from the background (same coordinates on both).
void CopyFromBackground(QImage& target, const QImage& background, const QRect& rect);

}  // namespace quillon
