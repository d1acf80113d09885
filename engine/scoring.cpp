#include "engine/scoring.h"

#include <algorithm>
#include <charconv>

#include "core/text.h"
#include "engine/codes/code_of.h"
#include "engine/codes/stripped_deck.h"

namespace quillon {

namespace {
constexpr int PointsPerCard = 5;
// The score a stripped deck starts from.
constexpr int StartTwoDecksFixed = -64;
constexpr int StartOtherFixed = -32;
constexpr int StartStrippedValue = -28;
constexpr int TwoDeckCards = 104;

int CardsIn(const PileList& piles, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i) n += CardCount(piles[i]);
  return n;
}

int StartValue(const Table& table) {
  const int deck = table.Param(gp::Cards);
  switch (CodeOf<StrippedDeck>(table, gp::StrippedDeck)) {
    case StrippedDeck::WholeDeck: return -deck;
    case StrippedDeck::TwoToSixRemoved:
      return deck == TwoDeckCards ? StartTwoDecksFixed : StartOtherFixed;
    case StrippedDeck::TwoToSixAndKingsRemoved: return StartStrippedValue;
  }
  return 0;
}

// Every entry of the pile is an empty slot (an empty pile included).
bool HoldsNoCard(const PileString& pile) {
  for (int i = 0; i < CardCount(pile); ++i) {
    if (CardAt(pile, i) != EmptySlot) return false;
  }
  return true;
}
}  // namespace

int StandardScore(const Table& table) {
  if (table.Read(pos::ScoringCode) != StandardScoringSystem) return 0;
  const PileLists& piles = table.piles;
  return StartValue(table) + PointsPerCard * table.Param(gp::ScoringSwitch) +
         PointsPerCard * CardCount(piles.StockList[SecondWasteIndex]) -
         PointsPerCard * table.Param(gp::Jokers) +
         PointsPerCard * CardsIn(piles.FoundationList, MaxFoundations);
}

void UpdateScore(Engine& engine) {
  engine.table.Write(pos::Score, std::to_string(StandardScore(engine.table)));
  engine.view.RefreshScore();
}

int StoredScore(const Table& table) {
  const std::string text = TrimRightBlanks(table.Read(pos::Score));
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool IsGameWon(const Table& table) {
  const PileLists& piles = table.piles;
  if (!piles.StockList[StockIndex].empty() || !piles.StockList[WasteIndex].empty()) return false;
  const int columns = std::clamp(table.Param(gp::TableauColumns), 0, MaxTableauColumns);
  const int reserves = std::clamp(table.Param(gp::Reserves), 0, MaxReserves);
  for (int i = 0; i < columns; ++i) {
    if (!HoldsNoCard(piles.TableauList[i])) return false;
  }
  for (int i = 0; i < reserves; ++i) {
    if (!piles.ReserveList[i].empty()) return false;
  }
  return true;
}

}  // namespace quillon
