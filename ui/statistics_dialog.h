#pragma once
// "Statistics": for the current player, the current game's counters, win rate, streaks, best
// score and best time, the game's best scores, and every game played with its counts; the
// statistics of this game or of all games can be reset.
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "core/main_game.h"
#include "store/statistics_files.h"
#include "ui/advanced_form.h"

namespace quillon {

struct StatisticsDialogSetup {
  std::filesystem::path dataFolder;
  StatisticsFiles* files = nullptr;
  const TMainGame* catalogue = nullptr;
  int game = 0;
  std::string player;
  // Asks OK or Cancel before a reset; empty: a message box.
  std::function<bool(const std::string& question)> ask;
};

class TfrmStatistics : public C_TAdvancedForm<QDialog> {
 public:
  TfrmStatistics(QWidget* parent, StatisticsDialogSetup setup);
  // Reads the files again and shows what they hold.
  void Refresh();

  void ResetThisGame();
  void ResetAllGames();

 private:
  QLabel* AddCounter(QFormLayout* form, const char* name, const QString& caption);
  void FillCounters();
  void FillHiScores();
  void FillGames();
  bool Ask(const std::string& question);

  StatisticsDialogSetup setup_;
  QLabel* lblPlayed_ = nullptr;
  QLabel* lblWon_ = nullptr;
  QLabel* lblLost_ = nullptr;
  QLabel* lblWinRate_ = nullptr;
  QLabel* lblStreak_ = nullptr;
  QLabel* lblLongestWinning_ = nullptr;
  QLabel* lblLongestLosing_ = nullptr;
  QLabel* lblBestScore_ = nullptr;
  QLabel* lblBestTime_ = nullptr;
  QLabel* lblTotalTime_ = nullptr;
  QLabel* lblAllGames_ = nullptr;
  QTableWidget* tblHiScores_ = nullptr;
  QTableWidget* tblGames_ = nullptr;
};

}  // namespace quillon
