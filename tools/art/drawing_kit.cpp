#include "tools/art/drawing_kit.h"

#include <QTransform>
#include <algorithm>

namespace quillon::art {

QImage Canvas(int width, int height, QColor fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void Smooth(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
}

QPainterPath FitPath(const QPainterPath& path, const QRectF& from, const QRectF& box) {
  const double scale = std::min(box.width() / from.width(), box.height() / from.height());
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(scale, scale);
  t.translate(-from.center().x(), -from.center().y());
  return t.map(path);
}

QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  return FitPath(path, path.boundingRect(), box);
}

QPainterPath SuitPath(Suit suit, const QRectF& box) {
  static const QChar glyphs[] = {QChar(0x2665), QChar(0x2666), QChar(0x2663), QChar(0x2660)};
  QFont font("DejaVu Sans");
  font.setPixelSize(100);
  return FittedText(QString(glyphs[static_cast<int>(suit)]), font, box);
}

QColor SuitColor(Suit suit) {
  return suit == Suit::Hearts || suit == Suit::Diamonds ? QColor(200, 16, 32) : QColor(20, 20, 24);
}

QImage KeyTransparent(const QImage& image, QColor key) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb keyed = qRgba(key.red(), key.green(), key.blue(), 0);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if (qAlpha(line[x]) == 0) line[x] = keyed;
  }
  return out;
}

QImage Opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace quillon::art
