#include "tools/art/cursors.h"

#include <QRegularExpression>

#include "tools/art/drawing_kit.h"
#include "tools/art/small_cards.h"

namespace quillon::art {

namespace {

QPainterPath Arrow() {
  QPainterPath p;
  p.moveTo(1, 1);
  p.lineTo(1, 20);
  p.lineTo(5.5, 15.5);
  p.lineTo(9, 23);
  p.lineTo(12, 21.7);
  p.lineTo(8.6, 14.4);
  p.lineTo(14.8, 14.4);
  p.closeSubpath();
  return p;
}

QPainterPath RoundedBox(double x, double y, double w, double h, double r) {
  QPainterPath p;
  p.addRoundedRect(QRectF(x, y, w, h), r, r);
  return p;
}

// A hand pointing up with the index finger; the hot spot is its tip.
QPainterPath PointingHand() {
  QPainterPath hand = RoundedBox(9, 1, 5, 17, 2.5);
  hand = hand.united(RoundedBox(13.5, 10, 4.5, 9, 2.2));
  hand = hand.united(RoundedBox(17.5, 11, 4.5, 9, 2.2));
  hand = hand.united(RoundedBox(21.5, 12.5, 4, 8.5, 2));
  hand = hand.united(RoundedBox(8.5, 14, 17.5, 14, 5));
  QPainterPath thumb;
  thumb.moveTo(9.5, 24);
  thumb.lineTo(3.5, 16.5);
  thumb.cubicTo(2.2, 14.8, 4.4, 12.6, 6, 14);
  thumb.lineTo(10, 18);
  thumb.closeSubpath();
  return hand.united(thumb).simplified();
}

// An open hand for carrying cards; the hot spot is the middle of the palm.
QPainterPath OpenHand() {
  QPainterPath hand = RoundedBox(8, 13, 17, 15, 5.5);
  const double fingers[][2] = {{8.5, 5}, {12.5, 2.5}, {16.5, 3}, {20.5, 6}};
  for (const auto& f : fingers) hand = hand.united(RoundedBox(f[0], f[1], 4.2, 14, 2.1));
  QPainterPath thumb;
  thumb.moveTo(9, 25);
  thumb.lineTo(2.5, 17.5);
  thumb.cubicTo(1.2, 15.6, 3.6, 13.4, 5.3, 15);
  thumb.lineTo(10, 19);
  thumb.closeSubpath();
  return hand.united(thumb).simplified();
}

struct CursorShape {
  const char* name;
  QPainterPath (*shape)();
  QPoint hotSpot;
  bool carriesCard;
};

const CursorShape kShapes[] = {
    {"ARROW1", Arrow, {1, 1}, false},
    {"ARROW2", Arrow, {1, 1}, true},
    {"RIGHT_HAND1", PointingHand, {11, 1}, false},
    {"RIGHT_HAND2", OpenHand, {16, 18}, false},
};

}  // namespace

std::optional<Picture> MakeCursor(const ManifestRow& row, const ArtSources&) {
  static const QRegularExpression name("^CUR_(ARROW[12]|RIGHT_HAND[12]|LEFT_HAND[12])([AB])$");
  const auto match = name.match(row.name);
  if (!match.hasMatch()) return std::nullopt;
  QString shapeName = match.captured(1);
  const bool left = shapeName.startsWith("LEFT");
  if (left) shapeName.replace("LEFT", "RIGHT");
  const bool dark = match.captured(2) == "B";
  for (const auto& shape : kShapes) {
    if (shapeName != shape.name) continue;
    QImage image = Canvas(row.width, row.height);
    QPainter painter(&image);
    Smooth(painter);
    if (shape.carriesCard) DrawSmallCard(painter, QRectF(12, 14, 13, 17), true);
    painter.setPen(
        QPen(dark ? Qt::white : Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(dark ? QColor(24, 24, 28) : Qt::white);
    painter.drawPath(shape.shape());
    painter.end();
    QPoint hotSpot = shape.hotSpot;
    if (left) {  // left hands are mirror pictures of the right ones
      image = image.mirrored(true, false);
      hotSpot.setX(row.width - 1 - hotSpot.x());
    }
    return Picture{image.convertToFormat(QImage::Format_ARGB32), hotSpot};
  }
  return std::nullopt;
}

}  // namespace quillon::art
