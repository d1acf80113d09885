#include "engine/foundation_move.h"

#include <algorithm>

#include "core/pile_operations.h"
#include "engine/codes/code_of.h"
#include "engine/codes/spreading.h"

namespace quillon {

namespace {

// Erases (or blanks) the card in the pile; false when the pile does not hold it.
bool TakeFrom(PileString& pile, CardCode card, bool leaveSlot) {
  const int index = FindCard(pile, card);
  if (index < 0) return false;
  const std::size_t at = static_cast<std::size_t>(index) * 3;
  if (leaveSlot) {
    pile.replace(at, 3, CardText(EmptySlot));
  } else {
    pile.erase(at, 3);
  }
  return true;
}

bool TakeFromAny(PileList& list, int count, CardCode card, bool leaveSlot) {
  for (int i = 0; i < count; ++i) {
    if (TakeFrom(list[i], card, leaveSlot)) return true;
  }
  return false;
}
}  // namespace

bool TakeCardOut(Table& table, CardCode card, bool leaveSlot) {
  if (card <= EmptySlot) return false;
  PileLists& piles = table.piles;
  const int columns = std::clamp(table.Param(gp::TableauColumns), 0, MaxTableauColumns);
  return TakeFrom(piles.StockList[WasteIndex], card, false) ||
         TakeFromAny(piles.TableauList, columns, card, leaveSlot) ||
         TakeFromAny(piles.FoundationList, MaxFoundations, card, false) ||
         TakeFrom(piles.StockList[StockIndex], card, false) ||
         TakeFrom(piles.StockList[SecondWasteIndex], card, false) ||
         TakeFromAny(piles.ReserveList, MaxReserves, card, false);
}

bool MoveCardToFoundation(Table& table, CardCode card, int foundation) {
  if (foundation < 0 || foundation >= MaxFoundations) return false;
  // Columns that keep their cards in fixed places keep a gap where a card left.
  const bool leaveSlot =
      CodeOf<TableauSpreading>(table, gp::TableauSpreading) == TableauSpreading::FixedPlaces;
  if (!TakeCardOut(table, card, leaveSlot)) return false;
  AppendCard(table, PileRef{PileGroup::Foundation, foundation}, card, FaceUp);
  return true;
}

}  // namespace quillon
