#include "render/card_painter.h"

#include <QPainter>

#include "render/device_pixels.h"

namespace quillon {

namespace {

std::vector<QPoint> Corner(int x, int y, int dx, int dy, bool small) {
  if (small) return {{x, y}};
  return {{x, y}, {x + dx, y}, {x, y + dy}};
}

bool Inside(const QImage& image, QPoint p) {
  return p.x() >= 0 && p.y() >= 0 && p.x() < image.width() && p.y() < image.height();
}

// Copies the pixels of logical pixel `from` of `source` over logical pixel `to` of `target`
// (one pixel at ratio 1, a block of them on a high-density picture), where both exist.
void CopyLogicalPixel(QImage& target, QPoint to, const QImage& source, QPoint from) {
  const QRect block = DeviceRect(target, QRect(to, QSize(1, 1)));
  const QPoint origin = DeviceRect(source, QRect(from, QSize(1, 1))).topLeft();
  for (int y = 0; y < block.height(); ++y) {
    for (int x = 0; x < block.width(); ++x) {
      const QPoint p = block.topLeft() + QPoint(x, y);
      const QPoint q = origin + QPoint(x, y);
      if (Inside(target, p) && Inside(source, q)) target.setPixel(p, source.pixel(q));
    }
  }
}

// Sets the picture's pixel at `p` from the source image's pixel at `at + p`.
void TakePixel(QImage& picture, QPoint p, const QImage& source, QPoint at) {
  CopyLogicalPixel(picture, p, source, at + p);
}

void TakeCorner(QImage& picture, const std::vector<QPoint>& corner, const QImage& source, QPoint at) {
  for (QPoint p : corner) TakePixel(picture, p, source, at);
}

void FillLogicalPixel(QImage& picture, QPoint p, QRgb colour) {
  const QRect block = DeviceRect(picture, QRect(p, QSize(1, 1))).intersected(picture.rect());
  for (int y = block.top(); y <= block.bottom(); ++y) {
    for (int x = block.left(); x <= block.right(); ++x) picture.setPixel(x, y, colour);
  }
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
  const QSize size = LogicalSize(card);
  const CardCorners c = CornerPixels(size.width(), size.height());
  TakeCorner(card, c.topLeft, target, at);
  TakeCorner(card, c.topRight, target, at);
  const QImage& lower = style == CornerStyle::Sideways ? target : background;
  TakeCorner(card, c.bottomLeft, lower, at);
  if (style == CornerStyle::OnThickPile) {
    for (QPoint p : c.bottomRight) FillLogicalPixel(card, p, PileEdgeColour.rgb());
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
      CopyLogicalPixel(target, q, background, q + QPoint(0, backgroundShiftY));
    }
  }
}

void CopyFromBackground(QImage& target, const QImage& background, const QRect& rect) {
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(rect.topLeft(), background, DeviceRect(background, rect));
}

}  // namespace quillon
