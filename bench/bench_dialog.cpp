// Opening the Statistics dialog over a large history (a 100 000-line game log, 1 000 games in
// STAT.DAT): reading the files and filling the dialog should stay well under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/statistics_history.h"
#include "ui/statistics_dialog.h"

namespace {

using namespace quillon;

void OpenStatisticsDialog(benchmark::State& state) {
  bench::History history;
  RecordingMessageSink messages;
  StatisticsFiles files(history.Folder(), messages);
  for (int i = 0; i < 12; ++i) files.RecordGameEnd(bench::Game(500, i % 2 == 0), true);
  TMainGame catalogue;
  for (auto _ : state) {
    TfrmStatistics dialog(nullptr, {history.Folder(), &files, &catalogue, 500, "Player 1", {}});
    benchmark::DoNotOptimize(&dialog);
  }
}
BENCHMARK(OpenStatisticsDialog)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
