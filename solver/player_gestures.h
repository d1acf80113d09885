#pragma once
// The presses, drags and releases a player makes on a headless table: the one way the
// scriptable player and the solver act on a game, so that a line the solver finds replays
// exactly as it was searched.
#include "core/table.h"
#include "engine/pile_geometry.h"
#include "engine/pointer_input.h"

namespace quillon {

// A point of the card at `depth` (0 = top card) of the pile that the pointer hits there;
// the pile's base place when the pile is empty.
PilePoint GesturePoint(const Table& table, PileRef pile, int depth);

// A press and release of the button on the card at `depth` of the pile; `twice` adds the
// double-click and its second press and release.
void ClickPile(PointerInput& input, const Table& table, PileRef pile, int depth,
               PointerButton button, bool twice);

// Presses the card at `depth` of `from` and drags it (or the run from it) in a few steps to
// the place where the next card of `to` would lie, and releases it there.
void DragCard(PointerInput& input, const Table& table, PileRef from, int depth, PileRef to);

// A left press and release on the stock.
void ClickStock(PointerInput& input, const Table& table);

}  // namespace quillon
