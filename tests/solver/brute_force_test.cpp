// The solver's pruning (its choice of candidate moves, the skipped reversals, the columns
// counted as a set) never loses a win: on small tables every answer is checked by a plain
// breadth-first search over every gesture a player could make, with no pruning at all.
#include <gtest/gtest.h>

#include <deque>
#include <unordered_set>

#include "core/pile_operations.h"
#include "deal/headless_game.h"
#include "engine/scoring.h"
#include "solver/position_hash.h"
#include "solver/solver.h"

namespace quillon {
namespace {

constexpr int BeleagueredCastle = 13;
constexpr int SmallColumns = 3;
constexpr int HighestRank = 4;  // the twos to the fours: twelve cards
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

std::vector<PileRef> AllPiles(const Table& table) {
  std::vector<PileRef> piles;
  for (int i = 0; i < StockPileCount; ++i) piles.push_back({PileGroup::Stock, i});
  for (int i = 0; i < table.Param(gp::Foundations); ++i) piles.push_back({PileGroup::Foundation, i});
  for (int i = 0; i < table.Param(gp::TableauColumns); ++i) piles.push_back({PileGroup::Tableau, i});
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
  std::unordered_set<std::uint64_t> seen{PositionHash(start, {})};
  std::deque<Table> waiting{start};
  while (!waiting.empty()) {
    const Table table = waiting.front();
    waiting.pop_front();
    for (const SolverMove& move : EveryGesture(table)) {
      Table next = table;
      ApplyMove(next, move);
      if (!seen.insert(PositionHash(next, {})).second) continue;
      if (IsGameWon(next)) return Verdict::Won;
      if (static_cast<long long>(seen.size()) > BruteForceLimit) return Verdict::TooLarge;
      waiting.push_back(std::move(next));
    }
  }
  return Verdict::NoWin;
}

TEST(SolverBruteForce, NoWinIsNeverWonAndWonIsReallyWon) {
  int noWins = 0;
  int wins = 0;
  for (long long deal = 1; deal <= 10; ++deal) {
    SCOPED_TRACE("deal " + std::to_string(deal));
    HeadlessGame game;
    ASSERT_FALSE(game.Load(QUILLON_GAMES_DAT, BeleagueredCastle).has_value());
    game.Deal(deal);
    CutDown(game.table);
    game.table.mainGame.GameCatalogue.clear();
    const SolveResult solved = Solve(game.table, {BruteForceLimit, {}});
    ASSERT_NE(solved.answer, SolveAnswer::Unknown);
    const Verdict checked = BruteForce(game.table);
    ASSERT_NE(checked, Verdict::TooLarge);
    EXPECT_EQ(checked == Verdict::Won, solved.answer == SolveAnswer::Won);
    noWins += solved.answer == SolveAnswer::NoWin;
    wins += solved.answer == SolveAnswer::Won;
  }
  // The sample holds both answers, so that both directions are checked.
  EXPECT_GT(noWins, 0);
  EXPECT_GT(wins, 0);
}

}  // namespace
}  // namespace quillon
