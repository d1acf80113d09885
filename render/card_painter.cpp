#include "render/card_painter.h"

#include <QPainter>

namespace quillon {

namespace {

std::vector<QPoint> Corner(int x, int y, int dx, int dy, bool small) {
  if (small) return {{x, y}};
  return {{x, y}, {x + dx, y}, {x, y + dy}};
}

bool Inside(const QImage& image, QPoint p) {
  return p.x() >= 0 && p.y() >= 0 && p.x() < image.width() && p.y() < image.height();
}

// Sets the picture's pixel at `p` from the source image's pixel at `at + p`, when both exist.
void TakePixel(QImage& picture, QPoint p, const QImage& source, QPoint at) {
  const QPoint q = at + p;
  if (!Inside(picture, p) || !Inside(source, q)) return;
  picture.setPixel(p, source.pixel(q));
}

void TakeCorner(QImage& picture, const std::vector<QPoint>& corner, const QImage& source, QPoint at) {
  for (QPoint p : corner) TakePixel(picture, p, source, at);
}

}  // namespace

CardCorners CornerPixels(int width, int height) {
  const bool small = width == SmallestCardWidth;
  const int r = width - 1;
  const int b = height - 1;
  return {Corner(0, 0, 1, 1, small), Corner(r, 0, -1, 1, small), Corner(0, b, 1, -1, small),
          Corner(r, b, -1, -1, small)};
}

void PaintCardPicture(QImage& target, const QImage& background, const QImage& picture, QPoint at,
                      CornerStyle style) {
  if (picture.isNull()) return;
  QImage card = picture.convertToFormat(QImage::Format_ARGB32);
  const CardCorners c = CornerPixels(card.width(), card.height());
  TakeCorner(card, c.topLeft, target, at);
  TakeCorner(card, c.topRight, target, at);
  const QImage& lower = style == CornerStyle::Sideways ? target : background;
  TakeCorner(card, c.bottomLeft, lower, at);
  if (style == CornerStyle::OnThickPile) {
    for (QPoint p : c.bottomRight) card.setPixel(p, PileEdgeColour.rgb());
  } else {
    TakeCorner(card, c.bottomRight, lower, at);
  }
  QPainter painter(&target);
  painter.drawImage(at, card);
}

void RestoreCorners(QImage& target, const QImage& background, const QRect& card,
                    int backgroundShiftY) {
  const CardCorners c = CornerPixels(card.width(), card.height());
  for (const auto* corner : {&c.topLeft, &c.topRight, &c.bottomLeft, &c.bottomRight}) {
    for (QPoint p : *corner) {
      const QPoint q = card.topLeft() + p;
      const QPoint from = q + QPoint(0, backgroundShiftY);
      if (Inside(target, q) && Inside(background, from)) target.setPixel(q, background.pixel(from));
    }
  }
}

void CopyFromBackground(QImage& target, const QImage& background, const QRect& rect) {
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(rect.topLeft(), background, rect);
}

}  // namespace quillon
