#include "deal/pile_dealing.h"

#include "core/pile_operations.h"

namespace quillon {

namespace {
constexpr int ChosenRankBase = 1000;
constexpr int LastChosenRank = 1499;
constexpr int ChosenJokerBase = 1500;
constexpr int LastChosenJoker = 1504;
constexpr int AllCards = 1000;  // a plain count goes up to this

bool OnAnyPile(const Table& table, CardCode card) {
  for (const PileList* list : {&table.piles.StockList, &table.piles.FoundationList,
                               &table.piles.TableauList, &table.piles.ReserveList}) {
    for (const PileString& pile : *list) {
      if (FindCard(pile, card) >= 0) return true;
    }
  }
  return false;
}

void DealChosenRank(DealContext& deal, int rank, PileRef pile) {
  const CardCode card = deal.FirstCard([rank](CardCode c) { return CardRank(c) == rank; });
  if (card != EmptySlot && deal.TakeCard(card)) AppendCard(deal.table(), pile, card, FaceDown);
}

// A joker may be dealt even when the game's deck has none; it is never dealt twice.
void DealChosenJoker(DealContext& deal, CardCode joker, PileRef pile) {
  deal.TakeCard(joker);
  if (!OnAnyPile(deal.table(), joker)) AppendCard(deal.table(), pile, joker, FaceUp);
}

void DealColumn(DealContext& deal, int k) {
  const PileRef column{PileGroup::Tableau, k};
  DealCards(deal, deal.Param(gp::DealTableau + k), column);
  SetTopCardsFace(deal.table().cardTable, deal.Column(k), deal.Param(gp::DealTableauFaceUp + k),
                  FaceUp);
}

bool TakesChosenCard(int count) { return count > ChosenRankBase; }
bool TakesPlainCount(int count) { return count >= 1 && count <= AllCards; }

void TurnAll(DealContext& deal, const PileString& pile, char face) {
  SetTopCardsFace(deal.table().cardTable, pile, CardCount(pile), face);
}
}  // namespace

void DealCards(DealContext& deal, int count, PileRef pile) {
  if (count > ChosenRankBase && count <= LastChosenRank) {
    DealChosenRank(deal, count - ChosenRankBase, pile);
    return;
  }
  if (count > ChosenJokerBase && count <= LastChosenJoker) {
    DealChosenJoker(deal, FirstJoker + count - ChosenJokerBase - 1, pile);
    return;
  }
  for (int i = 0; i < count && !deal.cards.empty(); ++i) {
    AppendCard(deal.table(), pile, deal.TakeFront(), FaceDown);
  }
}

void DealPiles(DealContext& deal) {
  for (int k = 0; k < deal.Columns(); ++k) {
    if (TakesChosenCard(deal.Param(gp::DealTableau + k))) DealColumn(deal, k);
  }
  DealCards(deal, deal.Param(gp::DealStock), PileRef{PileGroup::Stock, StockIndex});
  if (deal.Param(gp::StockFaceDown) == 0) TurnAll(deal, deal.StockPile(StockIndex), FaceUp);
  DealCards(deal, deal.Param(gp::DealWaste), PileRef{PileGroup::Stock, WasteIndex});
  TurnAll(deal, deal.StockPile(WasteIndex), FaceUp);
  for (int k = 0; k < deal.Columns(); ++k) {
    if (TakesPlainCount(deal.Param(gp::DealTableau + k))) DealColumn(deal, k);
  }
  DealCards(deal, deal.Param(gp::DealSecondWaste), PileRef{PileGroup::Stock, SecondWasteIndex});
  TurnAll(deal, deal.StockPile(SecondWasteIndex), FaceUp);
  for (int l = 0; l < deal.Reserves(); ++l) {
    DealCards(deal, deal.Param(gp::DealReserve + l), PileRef{PileGroup::Reserve, l});
    SetTopCardsFace(deal.table().cardTable, deal.Reserve(l), deal.Param(gp::DealReserveFaceUp + l),
                    FaceUp);
  }
}

}  // namespace quillon
