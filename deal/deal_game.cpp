#include "deal/deal_game.h"

#include "engine/codes/special_kind.h"

#include "deal/aces_out.h"
#include "deal/base_modes.h"
#include "deal/card_array.h"
#include "deal/deal_codes.h"
#include "deal/deck_reduction.h"
#include "deal/foundation_starts.h"
#include "deal/pile_dealing.h"
#include "deal/rearrangements.h"
#include "deal/special_deals.h"

namespace quillon {

namespace {
// With the switch set, the next card goes to foundation 0 after the base ranks are settled.
void FirstCardToFoundation(DealContext& deal) {
  if (deal.Param(gp::FirstCardToFoundation) != 1 || deal.Foundations() == 0) return;
  const CardCode card = deal.TakeFront();
  if (card != EmptySlot) deal.ToFoundation(0, card);
}
}  // namespace

void DealGame(Engine& engine) {
  DealContext deal(engine, BuildCardArray(engine.table, engine.view));
  ReduceDeck(deal);
  DealFoundationStarts(deal);
  PrepareFoundations(deal);
  DealPiles(deal);
  SettleBaseRanks(deal);
  SettleEmptyColumnRanks(deal);
  FirstCardToFoundation(deal);
  const SpecialKind kind = SpecialKindOf(deal.engine.table);
  if (kind == SpecialKind::ReserveAces) DealReserveAces(deal);
  PlayAcesOut(deal);
  if (kind == SpecialKind::HeartsCourt) DealHeartsCourt(deal);
  RearrangeByDealType(deal);
  SpreadColumnWithGaps(deal);
  // Whatever is left in the array takes no part in the game.
}

}  // namespace quillon
