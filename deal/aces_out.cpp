#include "deal/aces_out.h"

#include <algorithm>

#include "core/pile_operations.h"
#include "deal/deal_codes.h"
#include "engine/codes/code_of.h"
#include "engine/codes/rule_code.h"
#include "engine/ranks.h"

namespace quillon {

namespace {
// Start 95: the places 0..3 feed foundations 0..3, the places 6..9 feed foundations 4..7,
// any other place all eight.
constexpr int LowGroupLast = 3;
constexpr int HighPlaceFirst = 6;
constexpr int HighPlaceLast = 9;
constexpr int HighGroupFirst = 4;
constexpr int HighGroupLast = 7;

int LongestPile(const PileList& list, int count) {
  int longest = 0;
  for (int i = 0; i < count; ++i)
    longest = std::max(longest, CardCount(list[static_cast<std::size_t>(i)]));
  return longest;
}

// Offers the card to the foundations that the first foundation's start lets its place reach.
bool OfferToFoundations(DealContext& deal, CardCode card, int column, int place) {
  switch (deal.Param(gp::FoundationStart)) {
    case foundation_start::AcesOutOwnColumn:
      return deal.rules.PlaceOnFirstFoundation(card, column, column);
    case foundation_start::KingsAndAcesOut:
      if (place >= 0 && place <= LowGroupLast)
        return deal.rules.PlaceOnFirstFoundation(card, 0, LowGroupLast);
      if (place >= HighPlaceFirst && place <= HighPlaceLast) {
        return deal.rules.PlaceOnFirstFoundation(card, HighGroupFirst, HighGroupLast);
      }
      return deal.rules.PlaceOnFirstFoundation(card, 0, HighGroupLast);
    default: return deal.rules.PlaceOnFirstFoundation(card, 0, -1);
  }
}

void VisitPlace(DealContext& deal, int column, int row, int place) {
  for (;;) {
    const CardCode card = CardAt(deal.Column(column), row);
    if (IsNoCard(card) || !OfferToFoundations(deal, card, column, place)) return;
  }
}

// The top card of the stock, or of the waste when the stock is empty, taken off its pile.
CardCode TakeReplacement(DealContext& deal) {
  for (int source : {StockIndex, WasteIndex}) {
    PileString& pile = deal.StockPile(source);
    if (pile.empty()) continue;
    const CardCode top = TopCode(pile);
    pile.erase(pile.size() - 3);
    return top;
  }
  return EmptySlot;
}

// Plays the ace at `row` of the pile to a foundation and puts a card from the stock in its
// place, face up. True when the ace went.
bool ReplaceAce(DealContext& deal, PileString& pile, int row) {
  const CardCode card = CardAt(pile, row);
  if (CardRank(card) != Ace) return false;
  const int before = CardCount(pile);
  if (!deal.rules.PlaceOnFirstFoundation(card, 0, -1)) return false;
  const CardCode replacement = TakeReplacement(deal);
  if (replacement == EmptySlot) return true;
  const auto at = static_cast<std::size_t>(row) * 3;
  // A column that keeps fixed places has left a free slot where the ace was.
  if (CardCount(pile) == before) {
    pile.replace(at, 3, CardText(replacement));
  } else {
    pile.insert(at, CardText(replacement));
  }
  deal.table().cardTable.SetCardFace(replacement, FaceUp);
  return true;
}

// Row by row across the piles, every ace the foundations take is played and replaced.
void ReplaceAcesOf(DealContext& deal, PileList& list, int count) {
  const int rows = LongestPile(list, count);
  for (int row = 0; row <= rows; ++row) {
    for (int i = 0; i < count; ++i) {
      while (ReplaceAce(deal, list[static_cast<std::size_t>(i)], row)) {
      }
    }
  }
}

// The reserves' aces are played with every foundation building in suit; afterwards all the
// foundations take the suit rule of the first.
void ReplaceReserveAces(DealContext& deal) {
  Table& table = deal.table();
  const int firstRule = table.Param(gp::FoundationRule);
  for (int k = 0; k < deal.Foundations(); ++k)
    table.SetParam(gp::FoundationRule + k, CodeValue(RuleCode::InSuit));
  ReplaceAcesOf(deal, table.piles.ReserveList, deal.Reserves());
  for (int k = 0; k < deal.Foundations(); ++k) table.SetParam(gp::FoundationRule + k, firstRule);
}
}  // namespace

void PlayTableauToFoundations(DealContext& deal) {
  const int columns = deal.Columns();
  const int rows = LongestPile(deal.table().piles.TableauList, columns);
  if (deal.Param(gp::FoundationsFillByColumn) != 0) {
    for (int k = 0; k < columns; ++k) {
      for (int row = 0; row <= rows; ++row) VisitPlace(deal, k, row, row);
    }
    return;
  }
  for (int row = 0; row <= rows; ++row) {
    for (int k = 0; k < columns; ++k) VisitPlace(deal, k, row, k);
  }
}

void PlayAcesOut(DealContext& deal) {
  switch (deal.Param(gp::FoundationStart)) {
    case foundation_start::AcesOut:
    case foundation_start::AcesOutOwnColumn:
    case foundation_start::KingsAndAcesOut: PlayTableauToFoundations(deal); return;
    case foundation_start::TableauAcesReplaced:
      ReplaceAcesOf(deal, deal.table().piles.TableauList, deal.Columns());
      return;
    case foundation_start::ReserveAcesReplaced: ReplaceReserveAces(deal); return;
    default: return;
  }
}

}  // namespace quillon
