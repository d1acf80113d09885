#pragma once
// The moves a player could make on a table, most promising first: every card or run that
// lifts onto every pile whose rules take it, a face-down top card turned up, the stock.
#include <vector>

#include "core/table.h"
#include "solver/solver_move.h"

namespace quillon {

// What the move before this position did, so that its plain reversal can be skipped.
struct PreviousMove {
  SolverMove move;
  // Only the two piles of the drag changed: moving the cards back restores the position
  // before it.
  bool plain = false;
};

// The candidate moves on the table, best first. A face-down top card that a press turns up
// is the only move offered while there is one (turning it costs nothing); so is a card that
// goes up to a foundation for good once every lower card is up. The table is only
// read. A candidate may still be refused when it is played (a drag the pointer does not
// deliver as intended); the search sees that as a position it knows.
std::vector<SolverMove> PlayerMoves(Table& table, const PreviousMove& previous);

}  // namespace quillon
