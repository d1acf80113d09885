// Positions per second that the solver plays: a FreeCell deal and a Klondike (draw three)
// deal searched to a fixed number of positions (or to the win, for FreeCell). The counter
// "nodes/s" is the figure that matters; every position is a gesture played through the
// engine's pointer handling on a copy of the table.
#include <benchmark/benchmark.h>

#include "deal/headless_game.h"
#include "solver/solver.h"

namespace {

using namespace quillon;

constexpr long long NodeBudget = 20000;

void SolveGame(benchmark::State& state, int game, long long deal) {
  HeadlessGame session;
  if (const auto error = session.Load(QUILLON_GAMES_DAT, game)) {
    state.SkipWithError(error->c_str());
    return;
  }
  session.Deal(deal);
  long long nodes = 0;
  for (auto _ : state) {
    const SolveResult result = Solve(session.table, {NodeBudget, {}});
    nodes += result.nodes;
    benchmark::DoNotOptimize(result.nodes);
  }
  state.counters["nodes/s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void BM_SolveFreeCell(benchmark::State& state) { SolveGame(state, 6, 2); }
void BM_SolveKlondikeDrawThree(benchmark::State& state) { SolveGame(state, 1, 2); }

BENCHMARK(BM_SolveFreeCell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveKlondikeDrawThree)->Unit(benchmark::kMillisecond);

}  // namespace
