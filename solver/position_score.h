#pragma once
// How promising a position looks to the best-first search, by what every game shares: cards
// on the foundations, cards still face down or in the stock, spaces, breaks in a column's
// order, and cards piled above a column's lowest card and above the cards the foundations
// want soon (which must be moved before those cards can go up).
#include "core/table.h"

namespace quillon {

int PositionScore(const Table& table);

}  // namespace quillon
