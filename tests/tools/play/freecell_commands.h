#pragma once
// A move of the FreeCell solver as a line of the scriptable player: a drag of the card to a
// column or a cell, or a double-click on it to send it to a foundation.
#include <optional>
#include <string>

#include "core/table.h"
#include "engine/card_location.h"
#include "freecell_solver.h"

namespace quillon::test {

// The column or cell that holds the card; none when it is elsewhere.
inline std::optional<PileRef> PileOfCard(const Table& table, CardCode card) {
  const std::optional<PileRef> at = LocateCard(table, card);
  if (LiesIn(at, PileGroup::Tableau) || LiesIn(at, PileGroup::Reserve)) return at;
  return std::nullopt;
}

// The command that plays the move on the table as it stands; empty when the card is not in a
// column or a cell.
inline std::string CommandFor(const Table& table, const ModelMove& move) {
  const std::optional<PileRef> from = PileOfCard(table, move.card);
  if (!from) return "";
  if (move.to.group == PileGroup::Foundation) return "dblclick " + PileName(*from);
  return "drag " + PileName(*from) + " 0 " + PileName({move.to.group, move.to.index});
}

}  // namespace quillon::test
