#include "tools/art/previews.h"

#include <QRegularExpression>

#include "tools/art/drawing_kit.h"
#include "tools/art/small_cards.h"

namespace quillon::art {

namespace {

const QSizeF kMini(25, 32);
const QColor kMagenta(255, 0, 255);

// Pieces, by name:
//   SL001-SL003  a face-down stock 1, 2 or 3 steps thick
//   Tab_d_01     a thick face-down stock;   Tab_d_02  a waste of three fanned cards
//   Tab_v_nn     nn face-up cards fanned downwards, 7 pixels apart
//   Tab_h_nn     nn face-up cards fanned to the right, 6 pixels apart
//   Tab_a_nn     nn cards fanned downwards 3 pixels apart, face down but the last
//   Tab_s_01     three cards spread like a hand
void DrawPiece(QPainter& painter, const QString& kind, int count) {
  if (kind == "SL" || kind == "Tab_d_01") {
    for (int i = count; i >= 0; --i)
      DrawSmallCard(painter, QRectF(QPointF(i * 1.0, i * 1.0), kMini), false);
  } else if (kind == "Tab_d_02") {
    for (int i = 0; i < 3; ++i) DrawSmallCard(painter, QRectF(QPointF(i * 7.0, 0), kMini), true);
  } else if (kind == "Tab_v") {
    for (int i = 0; i < count; ++i)
      DrawSmallCard(painter, QRectF(QPointF(0, i * 7.0), kMini), true);
  } else if (kind == "Tab_h") {
    for (int i = 0; i < count; ++i)
      DrawSmallCard(painter, QRectF(QPointF(i * 6.0, 0), kMini), true);
  } else if (kind == "Tab_a") {
    for (int i = 0; i < count; ++i)
      DrawSmallCard(painter, QRectF(QPointF(0, i * 3.0), kMini), i == count - 1);
  } else if (kind == "Tab_s") {
    for (int i = 0; i < 3; ++i)
      DrawSmallCard(painter, QRectF(QPointF(i * 8.0, 4.0 - 2.0 * i), kMini), true);
  }
}

}  // namespace

std::optional<Picture> MakePreviewPiece(const ManifestRow& row, const ArtSources&) {
  static const QRegularExpression name("^(SL)([0-9]{3})$|^(Tab_[dvhas])_([0-9]{2})$");
  const auto match = name.match(row.name);
  if (!match.hasMatch()) return std::nullopt;
  QString kind = match.captured(1).isEmpty() ? match.captured(3) : match.captured(1);
  const int count = (match.captured(1).isEmpty() ? match.captured(4) : match.captured(2)).toInt();
  if (kind == "Tab_d") kind += QString("_%1").arg(count, 2, 10, QChar('0'));
  QImage image = Canvas(row.width, row.height);
  QPainter painter(&image);
  Smooth(painter);
  const int layers = kind == "SL" ? 2 * count : kind == "Tab_d_01" ? 6 : count;
  DrawPiece(painter, kind, layers);
  painter.end();
  return Picture{KeyTransparent(image, kMagenta), {}};
}

}  // namespace quillon::art
