// The window's side of the statistics: the files are looked after when the program starts, a
// game given up for another deal or at close is recorded as lost, and Game > Statistics shows
// the player's figures.
#include "app/frm_main.h"

#include "core/text.h"
#include "engine/game_end.h"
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
  if (gameStart_ == std::chrono::steady_clock::time_point{}) return 0;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - gameStart_).count();
}

void TfrmMain::StatisticsCommand() {
  if (pointer_.Carrying()) return;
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

}  // namespace quillon
