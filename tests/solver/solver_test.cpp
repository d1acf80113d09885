// The solver against the scriptable player: every line it calls won replays to a won game,
// its answers do not change from run to run, and FreeCell deals fall within a small budget.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "solver/solver.h"
#include "tools/play/play_tool.h"

namespace quillon {
namespace {

constexpr int FreeCell = 6;

struct Sample {
  int game;
  long long deal;
};

// Deals of several families that the solver wins within the budget below: a waste with
// redeals, free cells, a reserve, a stock dealt in rows, no stock at all.
constexpr Sample WonSamples[] = {
    {1, 8},   // Klondike (draw three)
    {2, 1},   // Westcliff
    {6, 1},   // FreeCell
    {7, 2},   // Baker's Game
    {8, 2},   // Yukon
    {10, 5},  // Canfield
    {13, 3},  // Beleaguered Castle
    {15, 4},  // Scorpion
};
constexpr long long SampleBudget = 30000;

std::unique_ptr<PlaySession> Dealt(int game, long long deal) {
  auto session = std::make_unique<PlaySession>();
  const auto error = session->Start(QUILLON_GAMES_DAT, game, deal);
  EXPECT_FALSE(error.has_value()) << *error;
  return session;
}

SolveResult SolveDeal(int game, long long deal, long long nodes) {
  const auto session = Dealt(game, deal);
  return Solve(session->table, {nodes, {}});
}

TEST(Solver, EveryWinningLineReplaysToAWonGame) {
  for (const Sample& s : WonSamples) {
    SCOPED_TRACE("game " + std::to_string(s.game) + " deal " + std::to_string(s.deal));
    const SolveResult result = SolveDeal(s.game, s.deal, SampleBudget);
    ASSERT_EQ(result.answer, SolveAnswer::Won);
    ASSERT_FALSE(result.moves.empty());
    const auto replay = Dealt(s.game, s.deal);
    std::ostringstream out;
    for (const SolverMove& move : result.moves) {
      for (const std::string& line : ScriptLines(move)) {
        ASSERT_FALSE(replay->Run(line, out).has_value()) << line;
      }
    }
    ASSERT_FALSE(replay->Run("dump", out).has_value());
    EXPECT_NE(out.str().find("won=1\n"), std::string::npos) << out.str();
  }
}

TEST(Solver, AnswersAreTheSameOnEveryRun) {
  for (const Sample& s : {Sample{1, 8}, Sample{FreeCell, 2}, Sample{13, 1}}) {
    const SolveResult first = SolveDeal(s.game, s.deal, SampleBudget);
    const SolveResult second = SolveDeal(s.game, s.deal, SampleBudget);
    EXPECT_EQ(first.answer, second.answer);
    EXPECT_EQ(first.nodes, second.nodes);
    EXPECT_EQ(first.moves, second.moves);
  }
}

TEST(Solver, FreeCellDealsAreWonWithinASmallBudget) {
  constexpr long long Budget = 40000;
  for (long long deal = 1; deal <= 10; ++deal) {
    EXPECT_EQ(SolveDeal(FreeCell, deal, Budget).answer, SolveAnswer::Won) << "deal " << deal;
  }
}

TEST(Solver, ASpentBudgetIsUnknownNotNoWin) {
  const SolveResult result = SolveDeal(1, 1, 50);
  EXPECT_EQ(result.answer, SolveAnswer::Unknown);
  EXPECT_EQ(result.nodes, 50);
  EXPECT_TRUE(result.moves.empty());
}

TEST(Solver, SpecialKindsAreRefusedWithTheirReason) {
  auto session = Dealt(FreeCell, 1);
  EXPECT_FALSE(WhyNotSearchable(session->table).has_value());
  session->table.SetParam(gp::SpecialGame, 3);
  const auto why = WhyNotSearchable(session->table);
  ASSERT_TRUE(why.has_value());
  EXPECT_NE(why->find("special kind 3"), std::string::npos) << *why;
}

}  // namespace
}  // namespace quillon
