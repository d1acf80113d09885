#pragma once
// Spider dealt, laid out and drawn on a full-HD window with the resources of this build, for
// the drawing benchmarks.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <filesystem>

#include "core/text.h"
#include "deal/new_deal.h"
#include "engine/card_steps.h"
#include "engine/table_view.h"
#include "games/catalogue_reader.h"
#include "games/layout.h"
#include "render/card_graphics.h"
#include "render/error_message_sink.h"
#include "render/preference_store.h"
#include "render/resource_libraries.h"
#include "render/resource_loader.h"
#include "render/table_renderer.h"

namespace quillon::bench {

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

// The table area of a main window of this client size.
inline LayoutArea WindowArea(int width, int height) {
  WindowMetrics window;
  window.clientWidth = width;
  window.clientHeight = height;
  window.windowHeight = height;
  window.screenHeight = height;
  return MainWindowArea(window);
}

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
    ComputeLayout(table, WindowArea(Width, Height), *FindCardSizeClass('B'));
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

// The benchmarks of the program's main(): the pictures need a GUI application, offscreen.
inline int RunOffscreen(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace quillon::bench
