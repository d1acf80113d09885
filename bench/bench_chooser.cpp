// Opening the choose-a-game dialog: building it and showing it with the whole catalogue, and
// with a made-up catalogue of 1000 games. Either must take well under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "core/table.h"
#include "games/catalogue_reader.h"
#include "render/resource_libraries.h"
#include "render/resource_loader.h"
#include "store/profile_file.h"
#include "tools/catalogue/games_dat_writer.h"
#include "ui/frm_open_game.h"

namespace {

using namespace quillon;

const std::filesystem::path Built = QUILLON_OUTPUT_DIR;

// A program folder whose GAMES.DAT has `games` games spread over the types and classes.
std::filesystem::path MadeUpProgram(const QTemporaryDir& dir, int games) {
  std::vector<catalogue::GameDefinition> definitions;
  for (int n = 0; n < games; ++n) {
    catalogue::GameDefinition game;
    game.number.value = n;
    game.name.value = "Game " + std::to_string((n * 7919) % games);
    game.type.value = GameTypes[static_cast<std::size_t>(n) % GameTypes.size()].typeCode;
    game.params[gp::Cards] = 52;
    game.params[gp::TimeClass] = static_cast<std::int16_t>(n % 3);
    game.params[gp::DifficultyClass] = static_cast<std::int16_t>(n % 3);
    game.params[gp::SkillClass] = static_cast<std::int16_t>(n % 5);
    game.params[gp::ChanceClass] = static_cast<std::int16_t>(n % 5);
    definitions.push_back(game);
  }
  const std::filesystem::path folder = dir.path().toStdString();
  std::ofstream(folder / "GAMES.DAT", std::ios::binary) << catalogue::WriteGamesDat(definitions);
  for (const char* file : {"SOL.RGF", "solp.dat"})
    std::filesystem::create_symlink(Built / file, folder / file);
  return folder;
}

class QuietSink : public MessageSink {
 public:
  void InfoMessage(const std::string&) override {}
};

struct DialogSetting {
  explicit DialogSetting(const std::filesystem::path& program)
      : libraries(program),
        loader(libraries, sink),
        profile(data.filePath("Cfg.dat").toStdString()) {
    libraries.OpenMainLibrary(sink);
    ReadCatalogue(table, program / "GAMES.DAT");
    table.Write(pos::GameNumber, "0018");
    services.table = &table;
    services.profile = &profile;
    services.loader = &loader;
    services.messages = &sink;
    services.programFolder = program;
  }
  QTemporaryDir data;
  QuietSink sink;
  Table table;
  ResourceLibraries libraries;
  ResourceLoader loader;
  ProfileFile profile;
  OpenGameServices services;
};

// What the player waits for: the dialog built (once per run) and shown with its list filled,
// the current game selected and described.
void Open(TfrmOpenGame& dialog) {
  dialog.PrepareToShow();
  dialog.show();
  QApplication::processEvents();
  dialog.hide();
}

void BM_BuildAndOpen(benchmark::State& state, const std::filesystem::path& program) {
  DialogSetting setting(program);
  for (auto _ : state) {
    TfrmOpenGame dialog(setting.services);
    Open(dialog);
  }
}

void BM_OpenAgain(benchmark::State& state, const std::filesystem::path& program, GameView view) {
  DialogSetting setting(program);
  setting.profile.WriteInteger("Preference", "Game_TreeType", static_cast<int>(view));
  TfrmOpenGame dialog(setting.services);
  for (auto _ : state) Open(dialog);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir madeUp;
  const std::filesystem::path thousand = MadeUpProgram(madeUp, 1000);
  benchmark::RegisterBenchmark("BuildAndOpen/catalogue", BM_BuildAndOpen, Built)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BuildAndOpen/1000_games", BM_BuildAndOpen, thousand)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("OpenAgain/catalogue", BM_OpenAgain, Built, GameView::AllGames)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("OpenAgain/1000_games", BM_OpenAgain, thousand, GameView::AllGames)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("OpenAgain/1000_games_groups", BM_OpenAgain, thousand,
                               GameView::GameGroups)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
