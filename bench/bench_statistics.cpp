// Recording a game end into a large history: a 100 000-line game log and 1 000 games in STAT.DAT.
// A game end should take well under 20 ms; reading what the statistics dialog shows, well under
// 100 ms.
#include <benchmark/benchmark.h>

#include "bench/statistics_history.h"
#include "store/statistics_reader.h"

namespace {

using namespace quillon;
using quillon::bench::Game;
using quillon::bench::History;

void RecordGameEnd(benchmark::State& state) {
  History history;
  RecordingMessageSink messages;
  StatisticsFiles files(history.Folder(), messages);
  files.EnsureStatisticsFiles("Player 1");
  int game = 0;
  for (auto _ : state) {
    game = (game + 37) % 1000;
    benchmark::DoNotOptimize(files.RecordGameEnd(Game(game, game % 2 == 0), true));
  }
  if (!messages.messages.empty()) state.SkipWithError(messages.messages.front().c_str());
}
BENCHMARK(RecordGameEnd)->Unit(benchmark::kMillisecond);

void ReadWhatTheDialogShows(benchmark::State& state) {
  History history;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadGameCounters(history.Folder(), 500, "Player 1"));
    benchmark::DoNotOptimize(ReadPlayedGames(history.Folder(), "Player 1"));
    benchmark::DoNotOptimize(ReadHiScores(history.Folder(), 500));
  }
}
BENCHMARK(ReadWhatTheDialogShows)->Unit(benchmark::kMillisecond);

}  // namespace
