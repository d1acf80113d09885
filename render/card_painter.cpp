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
  const QSize size = LogicalSize(picture);
  const CardCorners c = CornerPixels(size.width(), size.height());
  const QImage& lower = style == CornerStyle::Sideways ? target : background;
  // What lies under the corner pixels before the card covers them comes back after it is
  // drawn: the card itself is drawn as it is, never copied.
  std::vector<std::pair<QPoint, QRgb>> under;
  const auto keep = [&](const std::vector<QPoint>& corner, const QImage& source) {
    for (QPoint p : corner) {
      const QRect block = DeviceRect(target, QRect(at + p, QSize(1, 1)));
      const QPoint from = DeviceRect(source, QRect(at + p, QSize(1, 1))).topLeft();
      for (int y = 0; y < block.height(); ++y) {
        for (int x = 0; x < block.width(); ++x) {
          const QPoint q = block.topLeft() + QPoint(x, y);
          const QPoint s = from + QPoint(x, y);
          if (Inside(target, q) && Inside(source, s)) under.emplace_back(q, source.pixel(s));
        }
      }
    }
  };
  keep(c.topLeft, target);
  keep(c.topRight, target);
  keep(c.bottomLeft, lower);
  if (style != CornerStyle::OnThickPile) keep(c.bottomRight, lower);
  {
    QPainter painter(&target);
    painter.drawImage(at, picture);
  }
  for (const auto& [q, pixel] : under) target.setPixel(q, pixel);
  if (style == CornerStyle::OnThickPile) {
    for (QPoint p : c.bottomRight) {
      const QRect block = DeviceRect(target, QRect(at + p, QSize(1, 1))).intersected(target.rect());
      for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x)
          target.setPixel(x, y, PileEdgeColour.rgb());
      }
    }
  }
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
