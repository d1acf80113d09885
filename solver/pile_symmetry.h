#pragma once
// Which piles of a game are interchangeable: two positions that differ only by the order of
// such piles play alike, so the search counts them as one.
#include "core/table.h"

namespace quillon {

struct PileSymmetry {
  // The columns: the same rules for every column, no column-by-column stock deal or locked
  // columns, spaces filled from one source, no rule that looks at a column's neighbours.
  bool columns = false;
  // The reserves: free cells that each take one card when empty, under the same rule.
  bool reserves = false;
};

PileSymmetry SymmetryOf(const Table& table);

}  // namespace quillon
