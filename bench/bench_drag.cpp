// One frame of a drag: the carried image moved by a few pixels over a dealt Spider table at
// 1920 x 1080, with its shadow, restoring from TableBuffer only what it uncovered. A frame
// must stay well under 1 ms so the image keeps up with the pointer.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "core/pile_string.h"
#include "core/text.h"
#include "deal/new_deal.h"
#include "engine/card_steps.h"
#include "engine/table_view.h"
#include "games/catalogue_reader.h"
#include "games/layout.h"
#include "render/card_graphics.h"
#include "render/card_motion.h"
#include "render/error_message_sink.h"
#include "render/preference_store.h"
#include "render/resource_libraries.h"
#include "render/resource_loader.h"
#include "render/table_renderer.h"

namespace {

using namespace quillon;

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr int Spider = 18;

class QuietSink : public ErrorMessageSink {
 public:
  void InfoMessage(const std::string&) override {}
  void ErrorMessage(const std::string&, const std::string&) override {}
};

class NoPreferences : public PreferenceStore {
 public:
  std::string ReadPreference(std::string_view) const override { return {}; }
  void WritePreference(std::string_view, std::string_view) override {}
};

// Spider dealt, laid out and drawn on a full-HD window with the built resources.
struct DrawnTable {
  DrawnTable() {
    const std::filesystem::path output(QUILLON_OUTPUT_DIR);
    table.Write(pos::CardSizeClass, "B");
    table.Write(pos::CardSet, "001");
    table.Write(pos::BackCard, "011");
    table.Write(pos::BackgroundDefault, "Y");
    table.Write(pos::CardsShadowed, "Y");
    ok = libraries.OpenMainLibrary(sink) && !ReadCatalogue(table, output / "GAMES.DAT").has_value();
    if (!ok) return;
    table.Write(pos::GameNumber, ZeroFilled(Spider, pos::GameNumber.width));
    ok = !LoadGameParameters(table, output / "GAMES.DAT").has_value();
    if (!ok) return;
    graphics.SetScreenWidth([] { return Width; });
    graphics.ApplyCardSize();
    table.Write(pos::DealNumber, "1234567890123");
    Engine engine{table, view};
    PrepareNewDeal(engine, DealChoice::SameNumber);
    WindowMetrics window;
    window.clientWidth = Width;
    window.clientHeight = Height;
    window.windowHeight = Height;
    window.screenHeight = Height;
    ComputeLayout(table, MainWindowArea(window), *FindCardSizeClass('B'));
    renderer.Resize(Width, Height);
    renderer.PrepareBackground();
    WriteCardSteps(table, graphics.CardWidth(), graphics.CardHeight());
    renderer.DrawTable();
  }

  Table table;
  HeadlessTableView view;
  QuietSink sink;
  NoPreferences preferences;
  QTemporaryDir dataFolder;
  ResourceLibraries libraries{std::filesystem::path(QUILLON_OUTPUT_DIR)};
  ResourceLoader loader{libraries, sink};
  CardGraphics graphics{table, loader, preferences, sink, dataFolder.path().toStdString()};
  TableRenderer renderer{table, graphics, loader, sink};
  bool ok = false;
};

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

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
