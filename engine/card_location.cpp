#include "engine/card_location.h"

#include <algorithm>

namespace quillon {

namespace {
bool Holds(const PileString& pile, CardCode card) { return FindCard(pile, card) >= 0; }

// The number of piles of a kind the game uses, kept within the list.
int UsedPiles(const Table& table, int countParameter, int listSize) {
  return std::clamp(table.Param(countParameter), 0, listSize);
}

std::optional<PileRef> Search(const Table& table, PileGroup group, int count, CardCode card) {
  const PileList& list = table.piles.List(group);
  for (int i = 0; i < count; ++i) {
    if (Holds(list[i], card)) return PileRef{group, i};
  }
  return std::nullopt;
}
}  // namespace

std::optional<PileRef> LocateCard(const Table& table, CardCode card) {
  if (card <= EmptySlot) return std::nullopt;
  if (Holds(table.piles.Pile(TheStock), card)) return TheStock;
  if (Holds(table.piles.Pile(TheWaste), card)) return TheWaste;
  if (auto at = Search(table, PileGroup::Foundation, MaxFoundations, card)) return at;
  const int columns = UsedPiles(table, gp::TableauColumns, MaxTableauColumns);
  if (auto at = Search(table, PileGroup::Tableau, columns, card)) return at;
  return Search(table, PileGroup::Reserve, UsedPiles(table, gp::Reserves, MaxReserves), card);
}

bool LiesIn(const std::optional<PileRef>& at, PileGroup group) { return at && at->group == group; }

bool LiesOn(const std::optional<PileRef>& at, PileRef pile) { return at && *at == pile; }

}  // namespace quillon
