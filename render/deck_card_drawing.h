#pragma once
// Drawing one card of an SVG deck into a card rectangle: decks of the card's own shape fill it,
// others are fitted and centred on a white card with a fine grey edge, never stretched.
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace quillon {

// Decks within 2% of the card's shape fill it; the difference cannot be seen.
inline constexpr double DeckShapeTolerance = 0.02;

// Paints `element` of the deck over the white rectangle (0, 0, width, height) of the painter
// (whose device may be scaled); false when the deck has no such element.
bool DrawDeckCard(QPainter& painter, QSvgRenderer& deck, const QString& element, int width,
                  int height);

// The element id of a card ("1_heart", "queen_spade").
QString DeckCardId(int suit, int rank);

}  // namespace quillon
