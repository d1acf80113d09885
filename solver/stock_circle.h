#pragma once
// A stock that is turned round without limit: with the waste it forms one circle of cards,
// and every split of the circle at a multiple of the turn count (and the empty stock) can be
// reached from any other by presses on the stock alone. The search counts those positions as
// one and reaches the waste cards of the whole circle by presses made before a drag.
#include "core/table.h"

namespace quillon {

// Unlimited plain redeals of the waste, the stock turned to the waste only.
bool StockTurnsInACircle(const Table& table);

// The stock and the waste lie at a split of the circle that presses come back to.
bool OnTheCircle(const Table& table);

}  // namespace quillon
