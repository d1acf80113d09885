#include "solver/solver_move.h"

#include "engine/engine.h"
#include "engine/pointer_input.h"
#include "solver/player_gestures.h"

namespace quillon {

std::vector<std::string> ScriptLines(const SolverMove& move) {
  switch (move.kind) {
    case SolverMove::Kind::Drag: {
      std::vector<std::string> lines(static_cast<std::size_t>(move.presses), "stock");
      lines.push_back("drag " + PileName(move.from) + ' ' + std::to_string(move.depth) + ' ' +
                      PileName(move.to));
      return lines;
    }
    case SolverMove::Kind::Click: return {"click " + PileName(move.from)};
    case SolverMove::Kind::Stock: return {"stock"};
  }
  return {};
}

void ApplyMove(Table& table, const SolverMove& move) {
  HeadlessTableView view;
  Engine engine{table, view};
  PointerInput input(engine);
  switch (move.kind) {
    case SolverMove::Kind::Drag:
      for (int press = 0; press < move.presses; ++press) ClickStock(input, table);
      DragCard(input, table, move.from, move.depth, move.to);
      return;
    case SolverMove::Kind::Click:
      ClickPile(input, table, move.from, 0, PointerButton::Left, false);
      return;
    case SolverMove::Kind::Stock: ClickStock(input, table); return;
  }
}

}  // namespace quillon
