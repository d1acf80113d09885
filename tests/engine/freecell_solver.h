#pragma once
// A small FreeCell solver over a model of the dealt table: it finds single-card moves that
// win the deal, for the tests that then play them through the engine.
#include <optional>
#include <vector>

#include "core/pile_lists.h"
#include "core/table.h"

namespace quillon::test {

// Where a move takes a card: a foundation (by suit), a column or a cell.
struct Place {
  PileGroup group;
  int index;
};

struct ModelMove {
  CardCode card;
  Place to;
};

// The moves that win the eight-column, four-cell game dealt on the table; none when the
// search finds no win within its limits.
std::optional<std::vector<ModelMove>> SolveFreeCell(const Table& table);

}  // namespace quillon::test
