// The solver's pruning (its choice of candidate moves, the skipped reversals, the columns
// counted as a set, the cards played up at once, the stock counted as a circle) never loses a
// win: on small tables every answer is checked by a plain breadth-first search over every
// gesture a player could make, with no pruning at all.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <unordered_set>

#include "core/pile_operations.h"
#include "deal/headless_game.h"
#include "engine/scoring.h"
#include "solver/solver.h"

namespace quillon {
namespace {

constexpr int KlondikeDrawThree = 1;
constexpr int BeleagueredCastle = 13;
constexpr int SmallColumns = 3;
constexpr int HighestRank = 4;          // the twos to the fours: twelve cards
constexpr int KlondikeHighestRank = 3;  // the Aces to the threes: twelve cards
constexpr long long BruteForceLimit = 300000;

// Beleaguered Castle cut down: three columns holding the twos to the fives of the deal, in
// the order the deal laid them out, one card to each column in turn.
void CutDown(Table& table) {
  std::vector<CardCode> cards;
  for (int i = 0; i < table.Param(gp::TableauColumns); ++i) {
    const PileString& column = table.piles.TableauList[static_cast<std::size_t>(i)];
    for (int k = 0; k < CardCount(column); ++k) {
      const CardCode card = CardAt(column, k);
      if (CardRank(card) <= HighestRank) cards.push_back(card);
    }
    table.piles.TableauList[static_cast<std::size_t>(i)].clear();
  }
  table.SetParam(gp::TableauColumns, SmallColumns);
  for (std::size_t k = 0; k < cards.size(); ++k) {
    AppendCard(table, {PileGroup::Tableau, static_cast<int>(k % SmallColumns)}, cards[k], FaceUp);
  }
}

// Klondike (draw three) cut down: the Aces to the threes of the deal, two to each of three
// columns (the lower one face down) and the rest in the stock.
void CutDownKlondike(Table& table) {
  std::vector<CardCode> cards;
  for (PileGroup group : {PileGroup::Stock, PileGroup::Tableau}) {
    for (PileString& pile : table.piles.List(group)) {
      for (int k = 0; k < CardCount(pile); ++k) {
        if (CardRank(CardAt(pile, k)) <= KlondikeHighestRank) cards.push_back(CardAt(pile, k));
      }
      pile.clear();
    }
  }
  table.SetParam(gp::TableauColumns, SmallColumns);
  std::size_t next = 0;
  for (int i = 0; i < SmallColumns; ++i) {
    AppendCard(table, {PileGroup::Tableau, i}, cards[next++], FaceDown);
    AppendCard(table, {PileGroup::Tableau, i}, cards[next++], FaceUp);
  }
  while (next < cards.size()) AppendCard(table, TheStock, cards[next++], FaceDown);
}

// Everything that tells two tables apart in play: the piles with their faces, and the pass
// count where passes are limited.
std::string ExactKey(const Table& table) {
  std::string key;
  for (PileGroup group :
       {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
    for (const PileString& pile : table.piles.List(group)) {
      key += pile;
      for (int k = 0; k < CardCount(pile); ++k) {
        const CardCode card = CardAt(pile, k);
        key += card > EmptySlot && table.cardTable.IsFaceUp(card) ? 'u' : 'd';
      }
      key += '|';
    }
  }
  if (table.Param(gp::StockPasses) != -1)
    key += std::to_string(table.mainGame.Word(word::CurrentPass));
  return key;
}

std::vector<PileRef> AllPiles(const Table& table) {
  std::vector<PileRef> piles;
  for (int i = 0; i < StockPileCount; ++i) piles.push_back({PileGroup::Stock, i});
  for (int i = 0; i < table.Param(gp::Foundations); ++i)
    piles.push_back({PileGroup::Foundation, i});
  for (int i = 0; i < table.Param(gp::TableauColumns); ++i)
    piles.push_back({PileGroup::Tableau, i});
  for (int i = 0; i < table.Param(gp::Reserves); ++i) piles.push_back({PileGroup::Reserve, i});
  return piles;
}

// Every gesture: each card of each pile dragged onto each other pile, each pile clicked,
// the stock pressed.
std::vector<SolverMove> EveryGesture(const Table& table) {
  std::vector<SolverMove> moves{{SolverMove::Kind::Stock, TheStock, 0, TheStock}};
  const std::vector<PileRef> piles = AllPiles(table);
  for (PileRef from : piles) {
    const int count = CardCount(table.piles.Pile(from));
    if (count > 0) moves.push_back({SolverMove::Kind::Click, from, 0, from});
    for (int depth = 0; depth < count; ++depth) {
      for (PileRef to : piles) {
        if (to != from) moves.push_back({SolverMove::Kind::Drag, from, depth, to});
      }
    }
  }
  return moves;
}

enum class Verdict { Won, NoWin, TooLarge };

Verdict BruteForce(const Table& start) {
  std::unordered_set<std::string> seen{ExactKey(start)};
  std::deque<Table> waiting{start};
  while (!waiting.empty()) {
    const Table table = waiting.front();
    waiting.pop_front();
    for (const SolverMove& move : EveryGesture(table)) {
      Table next = table;
      ApplyMove(next, move);
      if (!seen.insert(ExactKey(next)).second) continue;
      if (IsGameWon(next)) return Verdict::Won;
      if (static_cast<long long>(seen.size()) > BruteForceLimit) return Verdict::TooLarge;
      waiting.push_back(std::move(next));
    }
  }
  return Verdict::NoWin;
}

// Solves deals 1..deals of the game cut down to a small table, checks every answer by the
// plain search, and wants both answers in the sample, so that both directions are checked.
void CheckAgainstBruteForce(int gameNumber, void (*cutDown)(Table&), int deals) {
  int noWins = 0;
  int wins = 0;
  for (long long deal = 1; deal <= deals; ++deal) {
    SCOPED_TRACE("game " + std::to_string(gameNumber) + " deal " + std::to_string(deal));
    HeadlessGame game;
    ASSERT_FALSE(game.Load(QUILLON_GAMES_DAT, gameNumber).has_value());
    game.Deal(deal);
    cutDown(game.table);
    game.table.mainGame.GameCatalogue.clear();
    const SolveResult solved = Solve(game.table, {BruteForceLimit, {}});
    ASSERT_NE(solved.answer, SolveAnswer::Unknown);
    const Verdict checked = BruteForce(game.table);
    ASSERT_NE(checked, Verdict::TooLarge);
    EXPECT_EQ(checked == Verdict::Won, solved.answer == SolveAnswer::Won);
    noWins += solved.answer == SolveAnswer::NoWin;
    wins += solved.answer == SolveAnswer::Won;
  }
  EXPECT_GT(noWins, 0);
  EXPECT_GT(wins, 0);
}

TEST(SolverBruteForce, BeleagueredCastleCutDown) {
  CheckAgainstBruteForce(BeleagueredCastle, CutDown, 10);
}

TEST(SolverBruteForce, KlondikeDrawThreeCutDown) {
  CheckAgainstBruteForce(KlondikeDrawThree, CutDownKlondike, 10);
}

}  // namespace
}  // namespace quillon
