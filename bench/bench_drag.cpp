// One frame of a drag: the carried image moved by a few pixels over a dealt Spider table at
// 1920 x 1080, with its shadow, restoring from TableBuffer only what it uncovered. A frame
// must stay well under 1 ms so the image keeps up with the pointer.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <map>
#include <optional>

#include "bench/drawn_table.h"
#include "core/pile_string.h"
#include "render/card_motion.h"

namespace {

using namespace quillon;
using quillon::bench::DrawnTable;

void DragFrame(benchmark::State& state, bool run) {
  static DrawnTable drawn;
  if (!drawn.ok) {
    state.SkipWithError("SOL.RGF or GAMES.DAT of this build could not be loaded");
    return;
  }
  CardMotion motion(drawn.table, drawn.graphics,
                    MotionImages{const_cast<QImage&>(drawn.renderer.Surface()),
                                 const_cast<QImage&>(drawn.renderer.TableBuffer())});
  const PileRef column{PileGroup::Tableau, 3};
  const int count = CardCount(drawn.table.piles.Pile(column));
  motion.LiftPileCards(column, run ? 0 : count - 1);
  // The pointer wanders over the piles a few pixels per frame, as a hand drags.
  int frame = 0;
  for (auto _ : state) {
    const int x = 200 + (frame * 7) % 1400;
    const int y = 150 + (frame * 3) % 700;
    benchmark::DoNotOptimize(motion.MoveImageTo(x, y, false));
    ++frame;
  }
  motion.HideImage();
}

void BM_DragOneCard(benchmark::State& state) { DragFrame(state, false); }
void BM_DragColumn(benchmark::State& state) { DragFrame(state, true); }
BENCHMARK(BM_DragOneCard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragColumn)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return quillon::bench::RunOffscreen(argc, argv); }
