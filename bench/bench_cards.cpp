// Cards that follow the window: a resize re-fits the cards (the fit, the scaled pictures, the
// background and the table drawn again), which must stay under 100 ms; the SVG drawing that
// follows once the resizing pauses; and the table drawn at twice the pixel density, which
// must cost less than twice the standard drawing.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench/drawn_table.h"
#include "render/card_fit.h"
#include "render/deck_folders.h"
#include "render/svg_card_source.h"

namespace {

using namespace quillon;
using quillon::bench::DrawnTable;
using quillon::bench::WindowArea;

DrawnTable& Drawn() {
  static DrawnTable drawn;
  return drawn;
}

// What the window does for one new size.
void Refit(DrawnTable& d, int width, int height) {
  const LayoutArea area = WindowArea(width, height);
  const CardFit fit = FitCardsToArea(d.table, area);
  d.table.Write(pos::CardSizeClass, std::string(1, fit.card.letter));
  d.graphics.SetFittedSize(QSize(fit.card.width, fit.card.height));
  d.graphics.ApplyCardSize();
  d.renderer.Resize(width, height);
  d.renderer.PrepareBackground();
  d.renderer.DrawTable();
}

// A window dragged between two sizes: every iteration is a new card size.
void BM_RefitOnResize(benchmark::State& state) {
  DrawnTable& d = Drawn();
  if (!d.ok) return state.SkipWithError("SOL.RGF or GAMES.DAT of this build could not be loaded");
  bool wide = false;
  for (auto _ : state) {
    Refit(d, wide ? 1920 : 1600, wide ? 1080 : 900);
    wide = !wide;
  }
}
BENCHMARK(BM_RefitOnResize)->Unit(benchmark::kMillisecond);

void BM_CardsFromSvgAfterResize(benchmark::State& state) {
  DrawnTable& d = Drawn();
  if (!d.ok) return state.SkipWithError("SOL.RGF or GAMES.DAT of this build could not be loaded");
  SvgCardSource svg(std::string(InstalledDecksFolder),
                    std::filesystem::path(QUILLON_OUTPUT_DIR) / "backs");
  if (!svg.HasDeck("001")) return state.SkipWithError("the SVG decks are not installed");
  d.graphics.SetSvgSource(&svg);
  for (auto _ : state) {
    state.PauseTiming();
    Refit(d, 1920, 1080);
    state.ResumeTiming();
    benchmark::DoNotOptimize(d.graphics.RenderFromSvg());
    d.renderer.DrawTable();
  }
  d.graphics.SetSvgSource(nullptr);
}
BENCHMARK(BM_CardsFromSvgAfterResize)->Unit(benchmark::kMillisecond);

// The whole table drawn at a pixel ratio of 1 (argument 1) or 2 (argument 2), fitted cards.
void BM_DrawTable(benchmark::State& state) {
  DrawnTable& d = Drawn();
  if (!d.ok) return state.SkipWithError("SOL.RGF or GAMES.DAT of this build could not be loaded");
  const qreal ratio = static_cast<qreal>(state.range(0));
  d.graphics.SetDevicePixelRatio(ratio);
  d.renderer.SetDevicePixelRatio(ratio);
  Refit(d, 1920, 1080);
  for (auto _ : state) d.renderer.DrawTable();
  d.graphics.SetDevicePixelRatio(1);
  d.renderer.SetDevicePixelRatio(1);
}
BENCHMARK(BM_DrawTable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quillon::bench::RunOffscreen(argc, argv); }
