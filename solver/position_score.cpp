#include "solver/position_score.h"

#include <algorithm>

#include "engine/ranks.h"
#include "solver/game_piles.h"

namespace quillon {

namespace {
constexpr int PerFoundationCard = 100;
constexpr int PerFaceDownCard = -30;
constexpr int PerEmptyColumn = 20;
constexpr int PerEmptyReserve = 10;
constexpr int PerStockCard = -10;  // a card still in the stock or the waste
constexpr int PerCardAboveLowest = -10;
constexpr int SoonWantedRanks = 3;
constexpr int PerCardAboveSoonWanted = -8;
constexpr int PerOrderBreak = -10;

bool FaceDown(const Table& table, CardCode card) {
  return card > EmptySlot && !table.cardTable.IsFaceUp(card);
}

// The lowest rank among the columns' cards: the cards within a few ranks of it are the ones
// the foundations want next.
int LowestInPlay(const Table& table) {
  int lowest = King + 1;
  for (int i = 0; i < GamePileCount(table, PileGroup::Tableau); ++i) {
    const PileString& pile = table.piles.TableauList[static_cast<std::size_t>(i)];
    for (int k = 0; k < CardCount(pile); ++k) {
      const CardCode card = CardAt(pile, k);
      if (card > EmptySlot) lowest = std::min(lowest, CardRank(card));
    }
  }
  return lowest;
}

int ColumnScore(const Table& table, const PileString& pile, int needed) {
  const int count = CardCount(pile);
  if (count == 0) return PerEmptyColumn;
  int score = 0;
  int lowest = 0;
  for (int k = 0; k < count; ++k) {
    const CardCode card = CardAt(pile, k);
    if (FaceDown(table, card)) score += PerFaceDownCard;
    if (card > EmptySlot && CardRank(card) < CardRank(CardAt(pile, lowest))) lowest = k;
    if (k > 0 && CardRank(card) != CardRank(CardAt(pile, k - 1)) - 1) score += PerOrderBreak;
    const bool soonWanted =
        card > EmptySlot && !FaceDown(table, card) && CardRank(card) < needed + SoonWantedRanks;
    if (soonWanted) score += PerCardAboveSoonWanted * (count - 1 - k);
  }
  return score + PerCardAboveLowest * (count - 1 - lowest);
}
}  // namespace

int PositionScore(const Table& table) {
  int score = PerStockCard * (CardCount(table.piles.StockList[StockIndex]) +
                              CardCount(table.piles.StockList[WasteIndex]));
  for (int i = 0; i < GamePileCount(table, PileGroup::Foundation); ++i) {
    score += PerFoundationCard * CardCount(table.piles.FoundationList[static_cast<std::size_t>(i)]);
  }
  const int needed = LowestInPlay(table);
  for (int i = 0; i < GamePileCount(table, PileGroup::Tableau); ++i) {
    score += ColumnScore(table, table.piles.TableauList[static_cast<std::size_t>(i)], needed);
  }
  for (int i = 0; i < GamePileCount(table, PileGroup::Reserve); ++i) {
    const PileString& pile = table.piles.ReserveList[static_cast<std::size_t>(i)];
    if (pile.empty()) score += PerEmptyReserve;
    for (int k = 0; k < CardCount(pile); ++k) {
      if (FaceDown(table, CardAt(pile, k))) score += PerFaceDownCard;
    }
  }
  return score;
}

}  // namespace quillon
