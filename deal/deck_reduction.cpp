#include "deal/deck_reduction.h"

#include <set>

#include "deal/deal_codes.h"
#include "engine/ranks.h"

namespace quillon {

namespace {
constexpr int NinesTopRank = 9;
constexpr CardCode ClubsAce = 27;

template <typename Keep>
void KeepOnly(CardQueue& cards, Keep keep) {
  std::erase_if(cards, [&](CardCode code) { return !keep(code); });
}

// With more columns than ranks: the hearts and the first clubs; otherwise codes 1..T.
void KeepLowCards(CardQueue& cards, int columns) {
  if (columns > RanksPerSuit) {
    const int lastClub = columns + RanksPerSuit;
    KeepOnly(cards, [&](CardCode c) {
      return (c >= 1 && c <= RanksPerSuit) || (c >= ClubsAce && c <= lastClub);
    });
  } else {
    KeepOnly(cards, [&](CardCode c) { return c >= 1 && c <= columns; });
  }
}

// For each rank 1..topRank keeps the first card that passes `wanted`, and no other card.
template <typename Wanted>
void KeepOnePerRank(CardQueue& cards, int topRank, Wanted wanted) {
  std::set<int> kept;
  KeepOnly(cards, [&](CardCode c) {
    const int rank = CardRank(c);
    if (rank < 1 || rank > topRank || kept.contains(rank) || !wanted(c)) return false;
    kept.insert(rank);
    return true;
  });
}

// The two-deck cards of the three-, four- and five-column layouts.
constexpr CardCode ThreeColumnSet[] = {1, 5, 15, 19, 29, 43, 53, 57, 67, 71, 81, 95};
constexpr CardCode FourColumnExtra[] = {9, 23, 33, 37, 47, 51, 61, 75, 85, 89, 99, 103};
constexpr CardCode FiveColumnExtra[] = {2,  10, 16, 24, 30, 38, 44, 52,
                                        54, 62, 68, 76, 82, 90, 96, 104};
constexpr int ThreeColumns = 3;
constexpr int FourColumns = 4;

template <std::size_t N>
bool In(const CardCode (&set)[N], CardCode code) {
  return std::find(std::begin(set), std::end(set), code) != std::end(set);
}

void KeepFixedSet(CardQueue& cards, int columns) {
  KeepOnly(cards, [&](CardCode c) {
    if (In(ThreeColumnSet, c)) return true;
    if (columns != ThreeColumns && In(FourColumnExtra, c)) return true;
    return columns != ThreeColumns && columns != FourColumns && In(FiveColumnExtra, c);
  });
}
}  // namespace

void RemoveCourtCards(DealContext& deal) {
  std::erase_if(deal.cards, [](CardCode c) { return IsFaceCard(c); });
}

void ReduceDeck(DealContext& deal) {
  CardQueue& cards = deal.cards;
  const int columns = deal.Columns();
  switch (deal.Param(gp::DealType)) {
    case deal_type::LowCardsOneColumnEmpty: KeepLowCards(cards, columns); return;
    case deal_type::OneCardPerRank:
      KeepOnePerRank(cards, columns, [](CardCode) { return true; });
      return;
    case deal_type::NinesOfFrontSuit: {
      const int suit = cards.empty() ? -1 : CardSuit(cards.front());
      KeepOnePerRank(cards, NinesTopRank, [suit](CardCode c) { return CardSuit(c) == suit; });
      return;
    }
    case deal_type::FixedTwoDeckSet: KeepFixedSet(cards, columns); return;
    case deal_type::NoQueensOrKings:
      std::erase_if(cards, [](CardCode c) { return CardRank(c) == Queen || CardRank(c) == King; });
      return;
    default: return;
  }
}

}  // namespace quillon
