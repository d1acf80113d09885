#pragma once
// How many piles of each group the game on the table has.
#include <algorithm>

#include "core/table.h"

namespace quillon {

inline int GamePileCount(const Table& table, PileGroup group) {
  switch (group) {
    case PileGroup::Stock: return StockPileCount;
    case PileGroup::Foundation: return std::clamp(table.Param(gp::Foundations), 0, MaxFoundations);
    case PileGroup::Tableau:
      return std::clamp(table.Param(gp::TableauColumns), 0, MaxTableauColumns);
    case PileGroup::Reserve: return std::clamp(table.Param(gp::Reserves), 0, MaxReserves);
  }
  return 0;
}

}  // namespace quillon
