#pragma once
// The main window: menus, toolbar, time and score panels, status bar, the table with its
// scroll bar, and the commands that start games.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QRegion>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/full_screen.h"
#include "app/game_commands.h"
#include "render/table_renderer.h"
#include "app/table_widget.h"
#include "core/table.h"
#include "deal/new_deal.h"
#include "engine/autoplay_setting.h"
#include "engine/engine.h"
#include "engine/pointer_input.h"
#include "games/layout.h"
#include "render/card_graphics.h"
#include "render/card_motion.h"
#include "render/card_size_chooser.h"
#include "render/profile_preference_store.h"
#include "render/resource_libraries.h"
#include "render/resource_loader.h"
#include "store/data_folder.h"
#include "store/profile_file.h"
#include "store/settings_keys.h"
#include "ui/advanced_form.h"
#include "ui/advice_dialog.h"
#include "ui/dialog_message_sink.h"
#include "store/player_files_updater.h"
#include "ui/frm_open_game.h"
#include "ui/frm_players.h"
#include "ui/help_window.h"

namespace quillon {

class TfrmMain;

// The engine's view of the window.
class WindowTableView : public TableView {
 public:
  WindowTableView(TfrmMain& form, MessageSink& messages) : form_(form), messages_(messages) {}
  void InfoMessage(const std::string& text) override { messages_.InfoMessage(text); }
  void UpdateCaption() override;
  void RedrawPile(PileRef pile) override;
  void RedrawTable() override;
  void Beep() override;
  void RefreshScore() override;
  void RefreshPass() override;
  void RefreshClock() override;
  void BeginCarriedImage(PileRef from, int firstIndex, int grabX, int grabY) override;
  void MoveCarriedImage(int x, int y) override;
  void EndCarriedImage() override;
  void AnimateCardMove(CardCode card, int fromX, int fromY, int toX, int toY) override;
  void SetPointerCursor(int cursorNumber) override;

 private:
  TfrmMain& form_;
  MessageSink& messages_;
};

// What the window needs from outside; tests replace the questions and the game list.
struct MainWindowSetup {
  ProgramFolder program;
  std::filesystem::path dataFolder;  // ends with "/"
  AskOkCancel ask;                   // empty: a real OK/Cancel box
  std::function<std::optional<ChosenGame>(const TMainGame&, int current)> chooseGame;  // empty: the list
  // Stands in for the players dialog at the first start (tests); true when the player changed.
  std::function<bool()> askPlayers;
  // Stands in for "S&elect a game number..."'s question (tests): the number typed, or nothing.
  std::function<std::optional<std::string>()> askDealNumber;
  // Where renaming and deleting a player is carried into the statistics files; none: the
  // program keeps no such files.
  PlayerFilesUpdater* playerFiles = nullptr;
  // Where the result of every finished game goes (the statistics); none: results are not kept.
  GameResultRecorder* gameResults = nullptr;
  // The statistics behind the won-and-lost pictures of the choose-a-game dialog; none: none yet.
  const GameRecordSource* gameRecords = nullptr;
  // Called once the first deal is shown (tests and the start-up benchmark).
  std::function<void(TfrmMain&)> onFirstTableDrawn;
};

class TfrmMain : public C_TAdvancedForm<QMainWindow> {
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
  void UpdateCaption();
  void UndoCommand();
  void RedoCommand();
  void InsertBookmarkCommand();
  void GoToBookmarkCommand();
  void AutoplayCommand();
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
  const TableRenderer* Renderer() const { return renderer_.get(); }
  QToolBar* ToolBar() const { return toolBar_; }
  bool FirstTableDrawn() const { return firstTableDrawn_; }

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
  void UpdateScrollRange();
  void UpdateTimeDisplay();
  void ScrollBy(int steps);
  bool FormCloseQuery();
  void FormClose();
  bool Ask(const std::string& question);
  void ShowAbout();
  int ScreenWidth() const;

  // The play side (window_play.cpp): what the engine shows and the commands' enabled states.
  friend class WindowTableView;
  void ConnectPointer();
  void UpdatePlayCommands();
  void ShowScore();
  void ShowCarriedImage(PileRef from, int firstIndex);
  void MoveCarriedImage(int x, int y);
  void EndCarriedImage();
  void AnimateCard(CardCode card, QPoint from, QPoint to);
  void ShowPointerCursor(int cursorNumber);
  void RedrawWholeTable();
  void AnimateDeal();
  bool Animates(Field setting) const;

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
  WindowTableView view_;
  Engine engine_;
  AutoplaySwitch autoplay_{engine_, profile_};
  std::unique_ptr<TableRenderer> renderer_;
  std::unique_ptr<CardMotion> motion_;
  PointerInput pointer_{engine_};
  std::optional<PileRef> carriedFrom_;
  std::map<int, QCursor> cursors_;
  int shownCursor_ = -1;
  QRegion motionDirty_;  // window area card motion changed since the last immediate repaint
  C_TFullScreen fullScreen_;

  TableWidget* tableWidget_ = nullptr;
  QScrollBar* scrollBar_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QLabel* lblTime_ = nullptr;
  QLabel* lblScore_ = nullptr;
  QAction* tbRestoreAfterFS_ = nullptr;
  QMenu* popTable_ = nullptr;
  QMenu* popToolBar_ = nullptr;
  QTimer timer1_;
  int gameStartSecond_ = 0;  // the time of day the clock started, in seconds
  std::unique_ptr<TfrmOpenGame> openGame_;
  std::unique_ptr<TfrmHelp> help_;
  // Ends of games go on to the statistics (when wired) and bring the choose-a-game dialog after a win.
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
  NoPlayerFiles noPlayerFiles_;
  PlayerFilesUpdater& PlayerFiles() { return setup_.playerFiles ? *setup_.playerFiles : noPlayerFiles_; }
  LayoutArea area_{};
  bool initialised_ = false;
  bool firstTableDrawn_ = false;
  bool activationDone_ = false;
  bool closing_ = false;
  bool statusBarBeforeFullScreen_ = false;
};

}  // namespace quillon
