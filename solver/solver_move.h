#pragma once
// One action of the solver: what a player does with the mouse, as a line of a quillon-play
// script, and that action carried out on a table through the engine's own pointer handling.
#include <string>
#include <vector>

#include "core/table.h"

namespace quillon {

struct SolverMove {
  enum class Kind {
    Drag,   // the card at `depth` of `from` (with the run above it) dragged onto `to`
    Click,  // a press and release on the top card of `from` (turning a face-down card up)
    Stock,  // a press and release on the stock: turn, redeal or deal a row
  };
  Kind kind = Kind::Stock;
  PileRef from = TheStock;
  int depth = 0;
  PileRef to = TheStock;
  int presses = 0;  // Drag: presses on the stock made first (a waste card further round)

  bool operator==(const SolverMove&) const = default;
};

// The move as quillon-play commands: "drag Fila03 2 Dest01", "click Fila05", "stock"; a
// drag after presses on the stock is that many "stock" lines before it.
std::vector<std::string> ScriptLines(const SolverMove& move);

// Makes the move on the table as a player's gestures, with automatic play off, followed by
// everything the game does after a release (filling spaces, turning cards up, the end of the
// game).
void ApplyMove(Table& table, const SolverMove& move);

}  // namespace quillon
