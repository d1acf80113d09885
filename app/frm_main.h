#pragma once
// The main window: menus, toolbar, time and score panels, status bar, the table with its
// scroll bar, and the commands that start games.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/full_screen.h"
#include "app/game_commands.h"
#include "app/table_presenter.h"
#include "app/table_widget.h"
#include "core/table.h"
#include "deal/new_deal.h"
#include "engine/autoplay_setting.h"
#include "engine/engine.h"
#include "engine/statistics_recorder.h"
#include "games/layout.h"
#include "render/card_graphics.h"
#include "render/card_size_chooser.h"
#include "render/profile_preference_store.h"
#include "render/resource_libraries.h"
#include "render/resource_loader.h"
#include "store/data_folder.h"
#include "store/player_files_updater.h"
#include "store/profile_file.h"
#include "store/settings_keys.h"
#include "store/statistics_files.h"
#include "store/statistics_players.h"
#include "ui/advanced_form.h"
#include "ui/advice_dialog.h"
#include "ui/dialog_message_sink.h"
#include "ui/frm_customize.h"
#include "ui/frm_open_game.h"
#include "ui/frm_players.h"
#include "ui/help_window.h"

namespace quillon {

class TfrmMain;

// What the window needs from outside; tests replace the questions and the game list.
struct MainWindowSetup {
  ProgramFolder program;
  std::filesystem::path dataFolder;  // ends with "/"
  AskOkCancel ask;                   // empty: a real OK/Cancel box
  std::function<std::optional<ChosenGame>(const TMainGame&, int current)>
      chooseGame;  // empty: the list
  // Runs the customize dialog and gives its result; empty: exec() (tests drive the dialog).
  std::function<int(TfrmCustomize_Freeware&)> runCustomize;
  std::function<std::optional<long long>(long long)> chooseColour;  // empty: the colour dialog
  // Stands in for the players dialog at the first start (tests); true when the player changed.
  std::function<bool()> askPlayers;
  // Stands in for "S&elect a game number..."'s question (tests): the number typed, or nothing.
  std::function<std::optional<std::string>()> askDealNumber;
  // Stands in for the statistics files behind renaming and deleting a player (tests); none:
  // the program's own statistics files.
  PlayerFilesUpdater* playerFiles = nullptr;
  // Stands in for the statistics behind the won-and-lost pictures of the choose-a-game dialog
  // (tests); none: the program's own statistics files.
  const GameRecordSource* gameRecords = nullptr;
  // Called once the first deal is shown (tests and the start-up benchmark).
  std::function<void(TfrmMain&)> onFirstTableDrawn;
};

class TfrmMain : public C_TAdvancedForm<QMainWindow>, private TableFrame {
 public:
  TfrmMain(Table& table, MainWindowSetup setup);
  ~TfrmMain() override;

  // Loads SOL.RGF, the settings and the catalogue; false (after its message) ends the program.
  bool Initialise();
  // Places the window as it was saved, then shows it; the first deal follows.
  void RestoreAndShow();

  // The commands.
  void NewGameCommand();
  void OpenGameCommand();
  bool OpenChosenGame(int gameNumber, const std::string& gameName, const std::string& playerName,
                      bool saveChoice);
  void SetFullScreen(bool on);
  void UpdateCaption() override;
  void UndoCommand();
  void RedoCommand();
  void InsertBookmarkCommand();
  void GoToBookmarkCommand();
  void AutoplayCommand();
  void StatisticsCommand();
  // Tools > Customize... and the table menu's entries (frm_main_cards.cpp).
  void CustomizeCommand();
  // The game flow (game_flow.cpp): restart, a chosen deal number, quitting a game, players,
  // rules and contents.
  void RestartGameCommand();
  void SelectDealNumberCommand();
  void QuitGameCommand();
  void PlayersCommand();
  void RulesCommand();
  void ContentsCommand();
  TfrmOpenGame* OpenGameDialog() const { return openGame_.get(); }
  TfrmHelp* HelpWindow() const { return help_.get(); }

  // What the window shows, for tests and the layout report.
  Table& GameTable() { return table_; }
  const LayoutArea& Area() const { return area_; }
  char CardSizeLetter() const;
  QWidget* TableSurfaceWidget() const { return tableWidget_; }
  QAction* Action(const QString& objectName) const;
  QLabel* TimeLabel() const { return lblTime_; }
  QLabel* ScoreLabel() const { return lblScore_; }
  QScrollBar* ScrollBar() const { return scrollBar_; }
  Engine& PlayEngine() { return engine_; }
  const TableRenderer* Renderer() const { return &presenter_.Renderer(); }
  QToolBar* ToolBar() const { return toolBar_; }
  bool FirstTableDrawn() const { return firstTableDrawn_; }
  const CardGraphics& Cards() const { return cards_; }
  // Cards drawn again from their SVG sources now rather than after the resizing pauses.
  void SharpenCardsNow();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Space turns the stock as a press and release on it would.
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QAction* AddCommand(QMenu* menu, const QString& objectName, const QString& text,
                      const QKeySequence& key, void (TfrmMain::*handler)());
  void CreateMenus();
  void CreateToolBar();
  void CreatePanels();
  void CreatePopupMenus();
  void ApplyToolBarSettings();
  void ApplyPanels();
  void ApplyScrollBarAndStatusBar();
  QIcon ToolBarIcon(const std::string& base, bool hasDisabledPicture);
  bool ProfileFlag(const TextKey& key) const;
  void WriteFlag(const TextKey& key, bool on);

  void FirstActivation();
  void ReportFirstTable();
  // The first start's questions (game_flow.cpp): the players, then the choose-a-game dialog
  // unless a deal was kept; true when a game was dealt.
  bool FirstStartDialogs(bool playersCreated);
  // Confirmed and recorded: the game in progress is given up; false when the player keeps it.
  bool AbandonGameInProgress(std::optional<std::string> question = std::nullopt);
  // Enables or disables the commands that need a current game.
  void EnableGameCommands(bool on);
  void CreateGameFlowDialogs();
  PlayersServices PlayerServices();
  void AfterGameResult(bool won);
  bool LoadGame();
  void StartGame(DealChoice choice);
  void Relayout();
  void UpdateScrollRange() override;
  void UpdateTimeDisplay() override;
  void ScrollBy(int steps);
  bool FormCloseQuery();
  void FormClose();
  bool Ask(const std::string& question);
  void ShowAbout();
  int ScreenWidth() const;
  // The card size (frm_main_cards.cpp): fitted to the window or the player's class.
  void PrepareCardsForGame();
  void LayOutCards();
  // Widens the table (and the window shows a horizontal scroll bar) until every pile is on it.
  void KeepPilesReachable(const CardSizeClass& card, bool inside);
  void ApplyCustomizedSettings();

  // The statistics side (window_statistics.cpp): the start-up housekeeping, the game given up
  // for another deal or at close, and the clock a finished game is recorded with.
  void StatisticsHousekeeping();
  void AbandonGame();
  long long ElapsedGameSeconds() const;
  // The game kept at the last close, put back on the table; false when there is none, or it
  // could not be read (it is then set aside with a message).
  bool ResumeSavedGame();
  // A game kept at the last close waits in the data folder.
  bool SavedGameWaiting() const;
  // At close: the game in progress is kept for the next start, or ended as given up.
  void KeepOrAbandonGame();
  void StartClock(long long secondsAlready);

  // The play side (window_play.cpp): the table's mouse to the presenter, the commands'
  // enabled states and the panels the engine's requests change.
  void ConnectPointer();
  void UpdatePlayCommands() override;
  void ShowScore() override;

  // The messages after which the program ends.
  class StartUpFailureSink : public MessageSink {
   public:
    explicit StartUpFailureSink(MessageSink& messages) : messages_(messages) {}
    void InfoMessage(const std::string& text) override;

   private:
    MessageSink& messages_;
  };

  Table& table_;
  MainWindowSetup setup_;
  ProfileFile profile_;
  DialogMessageSink messages_;
  StartUpFailureSink startUpFailure_{messages_};
  AdviceDialog advice_;
  ResourceLibraries libraries_;
  ResourceLoader loader_;
  ProfilePreferenceStore preferences_;
  CardGraphics cards_;
  CardSizeChooser chooser_;
  // Made before the presenter, which draws on it; the window's layout gives it its parent.
  TableWidget* tableWidget_;
  // The engine and its view refer to each other: the presenter is made first and keeps the
  // engine's reference until the engine is made.
  TablePresenter presenter_;
  Engine engine_;
  StatisticsFiles statistics_;
  StatisticsRecorder recorder_;
  StatisticsPlayers statisticsPlayers_;
  AutoplaySwitch autoplay_{engine_, profile_};
  C_TFullScreen fullScreen_;
  SvgCardSource svgCards_;
  QTimer sharpenTimer_;  // fitted cards are drawn from SVG once the resizing pauses
  bool fitCards_ = true;

  QScrollArea* tableScroller_ = nullptr;
  QScrollBar* scrollBar_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QLabel* lblTime_ = nullptr;
  QLabel* lblScore_ = nullptr;
  QAction* tbRestoreAfterFS_ = nullptr;
  QMenu* popTable_ = nullptr;
  QMenu* popToolBar_ = nullptr;
  QTimer timer1_;
  int gameStartSecond_ = 0;  // the time of day the clock started, in seconds
  bool clockStarted_ = false;
  std::unique_ptr<TfrmOpenGame> openGame_;
  std::unique_ptr<TfrmHelp> help_;
  // Ends of games go on to the statistics (when wired) and bring the choose-a-game dialog after a
  // win.
  class GameEndWatcher : public GameResultRecorder {
   public:
    explicit GameEndWatcher(TfrmMain& form) : form_(form) {}
    void RecordGame(const GameResult& result) override;
    GameResultRecorder* next = nullptr;

   private:
    TfrmMain& form_;
  };
  GameEndWatcher gameEnds_{*this};
  bool playersCreated_ = false;
  PlayerFilesUpdater& PlayerFiles() {
    return setup_.playerFiles ? *setup_.playerFiles : statisticsPlayers_;
  }
  LayoutArea area_{};
  bool initialised_ = false;
  bool firstTableDrawn_ = false;
  bool activationDone_ = false;
  bool closing_ = false;
  bool statusBarBeforeFullScreen_ = false;
};

}  // namespace quillon
