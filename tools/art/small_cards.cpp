#include "tools/art/small_cards.h"

#include <algorithm>

#include "tools/art/drawing_kit.h"

namespace quillon::art {

void DrawSmallCard(QPainter& painter, const QRectF& rect, bool faceUp, const QString& letter) {
  const double radius = std::max(1.0, rect.width() * 0.12);
  painter.setPen(QPen(QColor(70, 70, 70), 1));
  painter.setBrush(faceUp ? QColor(255, 255, 255) : QColor(36, 84, 170));
  const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
  painter.drawRoundedRect(r, radius, radius);
  painter.setPen(Qt::NoPen);
  if (!faceUp) {
    painter.setBrush(QColor(120, 160, 230));
    const QRectF inner =
        r.adjusted(r.width() * 0.2, r.height() * 0.16, -r.width() * 0.2, -r.height() * 0.16);
    painter.drawRect(inner);
    return;
  }
  const QRectF pip =
      r.adjusted(r.width() * 0.22, r.height() * 0.24, -r.width() * 0.22, -r.height() * 0.24);
  if (letter.isEmpty()) {
    const Suit suit = rect.x() > rect.y() ? Suit::Hearts : Suit::Spades;
    painter.setBrush(SuitColor(suit));
    painter.drawPath(SuitPath(suit, pip));
    return;
  }
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(100);
  painter.setBrush(QColor(20, 20, 24));
  painter.drawPath(FittedText(letter, font, pip));
}

}  // namespace quillon::art
