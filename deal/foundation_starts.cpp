#include "deal/foundation_starts.h"

#include "engine/codes/special_kind.h"

#include <set>

#include "core/pile_operations.h"
#include "deal/deal_codes.h"
#include "deal/deck_reduction.h"
#include "engine/ranks.h"

namespace quillon {

namespace {
constexpr int FirstKingsFoundations = 3;  // start 95: kings on foundations 0..3, then aces
constexpr int KingsAndAcesOffset = 51;
constexpr int TwoToNineFoundations = 8;
constexpr int ChosenCodeOffset = 100;
constexpr int SecondWasteCodeOffset = 100;

// The cards already on foundations 0 .. k-1.
std::vector<CardCode> CardsBelow(DealContext& deal, int k) {
  std::vector<CardCode> found;
  for (int i = 0; i < k; ++i) {
    const PileString& pile = deal.Foundation(i);
    for (int j = 0; j < CardCount(pile); ++j) found.push_back(CardAt(pile, j));
  }
  return found;
}

CardCode FirstOfNewSuit(DealContext& deal, int k) {
  std::set<int> suits;
  for (CardCode c : CardsBelow(deal, k)) suits.insert(CardSuit(c));
  return deal.FirstCard([&](CardCode c) { return !suits.contains(CardSuit(c)); });
}

CardCode FirstOfNewRank(DealContext& deal, int k) {
  std::set<int> ranks;
  for (CardCode c : CardsBelow(deal, k)) ranks.insert(CardRank(c));
  return deal.FirstCard(
      [&](CardCode c) { return CardRank(c) != King && !ranks.contains(CardRank(c)); });
}

CardCode FrontCardInNextSuits(DealContext& deal, int k) {
  if (deal.cards.empty() || deal.cards.front() == EmptySlot) return EmptySlot;
  const int deckCards = deal.Param(gp::Cards);
  int code = deal.cards.front() + RanksPerSuit * (k + 1);
  if (deckCards > 0 && code > deckCards) code %= deckCards;
  return code;
}

// The card that foundation start `start` names for foundation k; EmptySlot for none.
CardCode StartCard(DealContext& deal, int start, int k) {
  using namespace foundation_start;
  switch (start) {
    case None:
    case BaseOfFirst:
    case TableauAcesReplaced:
    case TwoToNine:
    case ReserveAcesReplaced: return EmptySlot;
    case FrontCard: return deal.cards.empty() ? EmptySlot : deal.cards.front();
    case NewSuit: return FirstOfNewSuit(deal, k);
    case NewRankNoKing: return FirstOfNewRank(deal, k);
    case FrontPlusSuits: return FrontCardInNextSuits(deal, k);
    case AcesOut:
    case AcesOutOwnColumn: return RanksPerSuit * k + 1;
    case KingsAndAcesOut:
      return k <= FirstKingsFoundations ? RanksPerSuit * (k + 1)
                                        : RanksPerSuit * k - KingsAndAcesOffset;
    default: break;
  }
  if (start > FirstOfRank && start <= LastOfRank) {
    return deal.FirstCard([&](CardCode c) { return CardRank(c) == start - FirstOfRank; });
  }
  if (start > ChosenCode) return start - ChosenCodeOffset;
  return RanksPerSuit * k + start;
}

void StartFoundation(DealContext& deal, int k) {
  const int start = deal.Param(gp::FoundationStart + k);
  if (start == foundation_start::BaseOfFirst) {
    deal.SetBaseRank(k, deal.BaseRank(0));
    return;
  }
  // A card that is not in the array (not in this game, or already dealt) is not dealt again.
  if (!deal.TakeToFoundation(k, StartCard(deal, start, k))) return;
  deal.SetBaseRank(k, CardRank(CardAt(deal.Foundation(k), 0)));
}

// Foundations 0..7 each take the first card of ranks 2..9 and build from it.
void DealTwoToNine(DealContext& deal) {
  const int count = std::min(TwoToNineFoundations, deal.Foundations());
  for (int k = 0; k < count; ++k) {
    const CardCode card = deal.FirstCard([&](CardCode c) { return CardRank(c) == k + 2; });
    if (deal.TakeToFoundation(k, card)) deal.SetBaseRank(k, CardRank(card));
  }
}

// The second half of the foundations builds from twice the base of the first half.
void DoubleBases(DealContext& deal) {
  const int half = (deal.Foundations() + 1) / 2;
  for (int k = half; k < deal.Foundations(); ++k) {
    int rank = 2 * deal.BaseRank(k - half);
    if (rank > RanksPerSuit) rank -= RanksPerSuit;
    if (rank == 0) rank = RanksPerSuit;
    deal.SetBaseRank(k, rank);
  }
}

// The next card starts foundation 0; every other card of its rank starts the following ones.
void DealAllOfFrontRank(DealContext& deal) {
  const CardCode front = deal.TakeFront();
  if (front == EmptySlot) return;
  deal.ToFoundation(0, front);
  const int rank = BaseRankOf(front);
  for (int k = 1; k < deal.Foundations(); ++k) {
    if (!deal.TakeToFoundation(k, deal.FirstCard([&](CardCode c) { return CardRank(c) == rank; })))
      break;
  }
  for (int k = 0; k < MaxFoundations; ++k) deal.SetBaseRank(k, rank);
}

void LaySecondWasteCard(DealContext& deal) {
  int code = deal.Param(gp::SecondWasteCard);
  if (code == 0) return;
  if (code > SecondWasteCodeOffset) code -= SecondWasteCodeOffset;
  if (code < 0 || !deal.TakeCard(code)) return;
  AppendCard(deal.table(), PileRef{PileGroup::Stock, SecondWasteIndex}, code, FaceUp);
}
}  // namespace

void DealFoundationStarts(DealContext& deal) {
  for (int k = 0; k < deal.Foundations(); ++k) StartFoundation(deal, k);
}

void PrepareFoundations(DealContext& deal) {
  if (deal.Param(gp::FoundationStart) == foundation_start::TwoToNine) DealTwoToNine(deal);
  if (SpecialKindOf(deal.engine.table) == SpecialKind::DoubledBases) DoubleBases(deal);
  if (deal.Param(gp::DealType) == deal_type::PresetFoundations) RemoveCourtCards(deal);
  if (deal.Param(gp::BaseMode) == base_mode::AllOfFrontRank) DealAllOfFrontRank(deal);
  LaySecondWasteCard(deal);
}

}  // namespace quillon
