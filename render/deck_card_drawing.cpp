#include "render/deck_card_drawing.h"

#include <cmath>

#include "render/deck_folders.h"

namespace quillon {

bool DrawDeckCard(QPainter& painter, QSvgRenderer& deck, const QString& element, int width,
                  int height) {
  if (!deck.elementExists(element)) return false;
  const QRectF bounds = deck.boundsOnElement(element);
  const double cardShape = double(height) / width;
  const double deckShape = bounds.height() / bounds.width();
  if (std::abs(deckShape / cardShape - 1.0) <= DeckShapeTolerance) {
    deck.render(&painter, element, QRectF(0, 0, width, height));
    return true;
  }
  const double scale = std::min((width - 2.0) / bounds.width(), (height - 2.0) / bounds.height());
  const QSizeF fitted(bounds.width() * scale, bounds.height() * scale);
  deck.render(
      &painter, element,
      QRectF(QPointF((width - fitted.width()) / 2, (height - fitted.height()) / 2), fitted));
  painter.save();
  painter.setPen(QPen(QColor(128, 128, 128), 1));
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.drawRect(0, 0, width - 1, height - 1);
  painter.restore();
  return true;
}

QString DeckCardId(int suit, int rank) {
  const QString rankId = rank <= 10 ? QString::number(rank) : QString(DeckCourtIds[rank - 11]);
  return rankId + "_" + DeckSuitIds[suit];
}

}  // namespace quillon
