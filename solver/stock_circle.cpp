#include "solver/stock_circle.h"

#include "engine/codes/redeal_kind.h"
#include "engine/codes/stock_turning.h"

namespace quillon {

bool StockTurnsInACircle(const Table& table) {
  return table.Param(gp::StockPasses) == UnlimitedPasses && table.Param(gp::StockPiles) >= 2 &&
         table.Param(gp::StockTurnCount) > 0 && !HasOwnRedeal(table.Param(gp::RedealKind)) &&
         table.Param(gp::TableauStockDeal) == 0 && table.piles.StockList[SecondWasteIndex].empty();
}

bool OnTheCircle(const Table& table) {
  if (!StockTurnsInACircle(table)) return false;
  const int drawn = CardCount(table.piles.StockList[WasteIndex]);
  const int left = CardCount(table.piles.StockList[StockIndex]);
  // A redeal needs two cards in the waste.
  return (left == 0 || drawn % table.Param(gp::StockTurnCount) == 0) && drawn + left >= 2;
}

}  // namespace quillon
