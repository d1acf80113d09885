#include "deal/base_modes.h"

#include "core/pile_operations.h"
#include "deal/deal_codes.h"
#include "engine/codes/base_code.h"
#include "engine/codes/code_of.h"
#include "engine/ranks.h"

namespace quillon {

namespace {
constexpr int TwoGroupsSecondStart = 4;  // base mode 4: foundations 4..7 build one higher
constexpr int TwoGroupsEnd = 8;
constexpr int FifthFoundation = 4;   // base mode 8 starts foundation 4
constexpr int AroundFifthEnd = 9;    // and settles foundations 0..8
constexpr int QueenFoundation = 10;  // base mode 7: queens and kings have places of their own
constexpr int KingFoundation = 11;

// Neighbouring ranks round the suit; a base that is no rank (a joker's) stays as it is.
bool IsRank(int rank) { return rank >= Ace && rank <= King; }
int RankAbove(int rank) {
  if (!IsRank(rank)) return rank;
  return rank == King ? Ace : rank + 1;
}
int RankBelow(int rank) {
  if (!IsRank(rank)) return rank;
  return rank == Ace ? King : rank - 1;
}

void SetBasesFrom(DealContext& deal, int first, int end, int rank) {
  for (int k = first; k < end && k < MaxFoundations; ++k) deal.SetBaseRank(k, rank);
}

// The next card goes face up to foundation `foundation`; EmptySlot when none is left.
CardCode StartWithNextCard(DealContext& deal, int foundation) {
  const CardCode card = deal.TakeFront();
  if (card != EmptySlot) deal.ToFoundation(foundation, card);
  return card;
}

void AllFromFirst(DealContext& deal) {
  const CardCode card = StartWithNextCard(deal, 0);
  if (card != EmptySlot) SetBasesFrom(deal, 0, MaxFoundations, BaseRankOf(card));
}

void EachFoundation(DealContext& deal) {
  for (int k = 0; k < deal.Foundations(); ++k) {
    if (StartWithNextCard(deal, k) == EmptySlot) return;
    deal.SetBaseRank(k, CardRank(CardAt(deal.Foundation(0), 0)));
  }
}

void ReserveBottomPlusOne(DealContext& deal) {
  for (int k = 0; k < deal.Foundations() && k < MaxReserves; ++k) {
    const CardCode bottom = CardAt(deal.Reserve(k), 0);
    if (!IsNoCard(bottom)) deal.SetBaseRank(k, RankAbove(CardRank(bottom)));
  }
}

void TwoGroups(DealContext& deal) {
  const CardCode card = StartWithNextCard(deal, 0);
  if (card == EmptySlot) return;
  const int rank = BaseRankOf(card);
  SetBasesFrom(deal, 0, TwoGroupsSecondStart, rank);
  SetBasesFrom(deal, TwoGroupsSecondStart, TwoGroupsEnd, RankAbove(rank));
}

void Descending(DealContext& deal) {
  const CardCode card = StartWithNextCard(deal, 0);
  if (card == EmptySlot) return;
  deal.SetBaseRank(0, BaseRankOf(card));
  for (int k = 1; k < MaxFoundations; ++k) deal.SetBaseRank(k, RankBelow(deal.BaseRank(k - 1)));
}

// The front card goes to the place of its rank: a jack to column 0, a queen and a king to
// foundations of their own, any other card to foundation rank - 1. Its suit is remembered.
void ByRank(DealContext& deal) {
  if (deal.cards.empty() || IsNoCard(deal.cards.front()) || IsJoker(deal.cards.front())) return;
  const CardCode card = deal.TakeFront();
  deal.table().mainGame.SetWord(word::DealValue0, CardSuit(card));
  switch (CardRank(card)) {
    case Jack: AppendCard(deal.table(), PileRef{PileGroup::Tableau, 0}, card, FaceUp); return;
    case Queen: deal.ToFoundation(QueenFoundation, card); return;
    case King: deal.ToFoundation(KingFoundation, card); return;
    default: deal.ToFoundation(CardRank(card) - 1, card);
  }
}

void AroundFifth(DealContext& deal) {
  const CardCode card = StartWithNextCard(deal, FifthFoundation);
  if (card == EmptySlot) return;
  const int rank = BaseRankOf(card);
  SetBasesFrom(deal, 0, FifthFoundation, RankAbove(rank));
  deal.SetBaseRank(FifthFoundation, rank);
  SetBasesFrom(deal, FifthFoundation + 1, AroundFifthEnd, RankBelow(rank));
}
}  // namespace

void SettleBaseRanks(DealContext& deal) {
  switch (deal.Param(gp::BaseMode)) {
    case base_mode::AllFromFirst: AllFromFirst(deal); return;
    case base_mode::EachFoundation: EachFoundation(deal); return;
    case base_mode::ReserveBottomPlusOne: ReserveBottomPlusOne(deal); return;
    case base_mode::TwoGroups: TwoGroups(deal); return;
    case base_mode::Descending: Descending(deal); return;
    case base_mode::ByRank: ByRank(deal); return;
    case base_mode::AroundFifth: AroundFifth(deal); return;
    default: return;
  }
}

void SettleEmptyColumnRanks(DealContext& deal) {
  const int firstBase = deal.BaseRank(0);
  if (!IsRank(firstBase)) return;
  for (int k = 0; k < MaxTableauColumns; ++k) {
    if (deal.Param(gp::TableauBaseRank + k) == CodeValue(BaseCode::BelowFirstBase)) {
      deal.table().SetParam(gp::TableauBaseRank + k, RankBelow(firstBase));
    }
  }
}

}  // namespace quillon
