#include "engine/card_location.h"

#include <algorithm>

namespace quillon {

namespace {
bool Holds(const PileString& pile, CardCode card) { return FindCard(pile, card) >= 0; }

// The number of piles of a kind the game uses, kept within the list.
int UsedPiles(const Table& table, int countParameter, int listSize) {
  return std::clamp(table.Param(countParameter), 0, listSize);
}
}  // namespace

int LocateCard(const Table& table, CardCode card) {
  if (card <= EmptySlot) return location::Nowhere;
  const PileLists& piles = table.piles;
  if (Holds(piles.StockList[StockIndex], card)) return location::Stock;
  if (Holds(piles.StockList[WasteIndex], card)) return location::Waste;
  for (int i = 0; i < MaxFoundations; ++i) {
    if (Holds(piles.FoundationList[i], card)) return location::FirstFoundation - i;
  }
  const int columns = UsedPiles(table, gp::TableauColumns, MaxTableauColumns);
  for (int i = 0; i < columns; ++i) {
    if (Holds(piles.TableauList[i], card)) return location::FirstTableau + i;
  }
  const int reserves = UsedPiles(table, gp::Reserves, MaxReserves);
  for (int i = 0; i < reserves; ++i) {
    if (Holds(piles.ReserveList[i], card)) return location::FirstReserve - i;
  }
  return location::Nowhere;
}

bool IsTableauLocation(int code) {
  return code >= location::FirstTableau && code < location::FirstTableau + MaxTableauColumns;
}

bool IsFoundationLocation(int code) {
  return code <= location::FirstFoundation && code > location::FirstFoundation - MaxFoundations;
}

bool IsReserveLocation(int code) {
  return code <= location::FirstReserve && code > location::FirstReserve - MaxReserves;
}

}  // namespace quillon
