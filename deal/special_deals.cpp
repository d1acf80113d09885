#include "deal/special_deals.h"

#include "core/pile_operations.h"
#include "engine/foundation_move.h"
#include "engine/ranks.h"

namespace quillon {

namespace {
constexpr CardCode QueenOfHearts = 12;
constexpr CardCode KingOfHearts = 13;

// Takes the card off whatever pile holds it, or out of the array; false when neither does.
bool TakeAnywhere(DealContext& deal, CardCode card) {
  return TakeCardOut(deal.table(), card, false) || deal.TakeCard(card);
}

// Takes the reserve's aces out, in order, onto foundations 1, 2, ...; returns how many went.
int MoveReserveAces(DealContext& deal) {
  PileString& reserve = deal.Reserve(0);
  int moved = 0;
  for (int i = 0; i < CardCount(reserve) && moved + 1 < deal.Foundations();) {
    const CardCode card = CardAt(reserve, i);
    if (CardRank(card) != Ace) {
      ++i;
      continue;
    }
    reserve.erase(static_cast<std::size_t>(i) * 3, 3);
    ++moved;
    deal.ToFoundation(moved, card);
  }
  return moved;
}
}  // namespace

void DealReserveAces(DealContext& deal) {
  if (deal.Reserves() < 1) return;
  const int aces = MoveReserveAces(deal);
  int replaced = 0;
  bool firstAceFound = false;
  PileString& waste = deal.StockPile(WasteIndex);
  for (int i = 0; i < CardCount(waste) && !(firstAceFound && replaced == aces);) {
    const CardCode card = CardAt(waste, i);
    const bool startsFoundation = !firstAceFound && CardRank(card) == Ace && deal.Foundations() > 0;
    if (!startsFoundation && replaced == aces) {
      ++i;
      continue;
    }
    waste.erase(static_cast<std::size_t>(i) * 3, 3);
    if (startsFoundation) {
      firstAceFound = true;
      deal.ToFoundation(0, card);
    } else {
      ++replaced;
      AppendCard(deal.table(), PileRef{PileGroup::Reserve, 0}, card);
    }
  }
  SetTopCardsFace(deal.table().cardTable, deal.Reserve(0), CardCount(deal.Reserve(0)), FaceUp);
}

void DealHeartsCourt(DealContext& deal) {
  Table& table = deal.table();
  if (TakeAnywhere(deal, KingOfHearts)) {
    deal.StockPile(StockIndex).insert(0, CardText(KingOfHearts));
    table.cardTable.SetCardFace(KingOfHearts,
                                table.Param(gp::StockFaceDown) == 0 ? FaceUp : FaceDown);
  }
  if (deal.Columns() > 0 && TakeAnywhere(deal, QueenOfHearts)) {
    AppendCard(table, PileRef{PileGroup::Tableau, 0}, QueenOfHearts, FaceUp);
  }
}

}  // namespace quillon
