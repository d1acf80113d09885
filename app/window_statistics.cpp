// The window's side of the statistics: the files are looked after when the program starts, a
// game given up for another deal or at close is recorded as lost (or kept at close, to be
// resumed at the next start), and Game > Statistics shows the player's figures.
#include "app/frm_main.h"

#include <QTime>

#include "engine/game_clock.h"

#include "core/text.h"
#include "engine/game_end.h"
#include "engine/saved_game.h"
#include "games/game_catalogue.h"
#include "store/replacement_file.h"
#include "store/settings.h"
#include "ui/statistics_dialog.h"

namespace quillon {

void TfrmMain::StatisticsHousekeeping() {
  const std::string player = TrimRightBlanks(table_.Read(pos::PlayerName));
  // A game end, rename or reset cut short by a crash is finished before anything reads the files.
  statistics_.FinishInterruptedOperation();
  statistics_.EnsureStatisticsFiles(player);
  statistics_.UpgradeScoreFile();
  UpgradeOldFlagValues(profile_);
  statistics_.SeriesFilesPresent(false);
}

void TfrmMain::AbandonGame() {
  if (!table_.stateFlags.IsSet(GameInProgress)) return;
  EndGame(engine_);
  UpdatePlayCommands();
}

long long TfrmMain::ElapsedGameSeconds() const {
  if (!clockStarted_) return 0;
  return ElapsedClockSeconds(gameStartSecond_, QTime::currentTime().msecsSinceStartOfDay() / 1000);
}

void TfrmMain::StatisticsCommand() {
  if (presenter_.Carrying()) return;
  StatisticsDialogSetup setup;
  setup.dataFolder = setup_.dataFolder;
  setup.files = &statistics_;
  setup.catalogue = &table_.mainGame;
  setup.game = std::atoi(table_.Read(pos::GameNumber).c_str());
  setup.player = TrimRightBlanks(table_.Read(pos::PlayerName));
  setup.ask = setup_.ask;
  TfrmStatistics dialog(this, setup);
  dialog.exec();
}

namespace {
std::filesystem::path SetAsidePath(const std::filesystem::path& file) {
  return file.string() + ".bad";
}
}  // namespace

bool TfrmMain::SavedGameWaiting() const {
  std::error_code error;
  return std::filesystem::exists(setup_.dataFolder / std::string(SavedGameFile), error);
}

bool TfrmMain::ResumeSavedGame() {
  const std::filesystem::path file = setup_.dataFolder / std::string(SavedGameFile);
  if (!SavedGameWaiting()) return false;
  std::error_code error;
  std::string text;
  ReadWholeFile(file, text);
  SavedGameReader saved(text);
  const int configured = std::atoi(table_.Read(pos::GameNumber).c_str());
  // Why the saved game cannot be put back; empty once it is on the table.
  const auto restore = [&]() -> std::string {
    if (!saved.Ok()) return saved.Error();
    if (CatalogueIndex(table_.mainGame, saved.Game()) < 0)
      return "its game is not in the catalogue";
    table_.Write(pos::GameNumber, std::to_string(saved.Game()));
    table_.Write(pos::GameName, GameName(table_.mainGame, saved.Game()));
    if (!LoadGame()) return "its game could not be loaded";
    return saved.Restore(engine_) ? std::string() : saved.Error();
  };
  if (const std::string reason = restore(); !reason.empty()) {
    std::filesystem::rename(file, SetAsidePath(file), error);
    messages_.InfoMessage("The game in progress could not be restored: " + reason + ".\r" +
                          "It has been set aside as " + SetAsidePath(file).string() +
                          " and a new game is dealt.");
    table_.Write(pos::GameNumber, std::to_string(configured));
    table_.Write(pos::GameName, GameName(table_.mainGame, configured));
    return false;
  }
  // From now on the game is on the table; it is kept again only when the window closes.
  std::filesystem::remove(file, error);
  UpdateCaption();
  timer1_.stop();
  ApplyPanels();
  Relayout();
  ShowScore();
  UpdatePlayCommands();
  if (table_.stateFlags.IsSet(GameInProgress)) StartClock(saved.Seconds());
  return true;
}

void TfrmMain::KeepOrAbandonGame() {
  if (!table_.stateFlags.IsSet(GameInProgress)) return;
  if (ReadSetting(profile_, setting::ResumeGame) == "Y") {
    const std::filesystem::path file = setup_.dataFolder / std::string(SavedGameFile);
    if (SaveGame(engine_, ElapsedGameSeconds(), file)) return;
    messages_.InfoMessage("The game in progress could not be kept in " + file.string() +
                          "; it counts as given up.");
  }
  AbandonGame();
}

}  // namespace quillon
