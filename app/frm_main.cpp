/*
 * Carries the main window from start-up to close and brings each game to the table. Initialise
 * reads libraries, settings and catalogue; the first show event then queues FirstActivation, which
 * resumes a kept game or deals one. LoadGame puts a game's parameters in the shared table, and
 * StartGame deals on them and starts the clock. Relayout turns the window's size and scroll
 * position into pile positions and a drawn table, and does nothing until initialised_ is set.
 * Closing asks in FormCloseQuery, which may refuse, and saves in FormClose.
 */
#include "app/frm_main.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QStatusBar>
#include <QTime>
#include <cstdio>

#include "app/window_texts.h"
#include "core/text.h"
#include "deal/new_deal.h"
#include "deal/random_generator.h"
#include "engine/game_clock.h"
#include "engine/game_end.h"
#include "engine/scoring.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"
#include "platform/event_wait.h"
#include "platform/message_boxes.h"
#include "platform/screen_metrics.h"
#include "render/deck_folders.h"
#include "store/settings.h"
#include "store/settings_keys.h"
#include "store/window_placement.h"

namespace quillon {

namespace {
// Shared by the wheel and the scroll bar's arrow buttons: three wheel steps move the table 120
// pixels.
constexpr int WheelStepPixels = 40;
// Bounds StartGame's wait for the deal to be drawn; after 5 seconds the clock starts anyway.
constexpr std::chrono::milliseconds DealDrawnLimit{5000};
// The fallback when the saved game number is not in the catalogue; FirstActivation checks that
// this one is there before using it.
constexpr int DefaultGame = 18;
// Resizing by dragging sends many sizes: scaled pictures follow each at once, the SVG drawing
// waits until the size holds still this long.
constexpr int SharpenDelayMs = 150;
}  // namespace

// Members are constructed in the header's order, so setup_ takes over setup first and the later
// ones must read setup_, not the moved-from parameter. The table must already hold ConfigFileName,
// because the profile's path is built from it here. Libraries and catalogue are opened later, in
// Initialise, which can report a failure.
TfrmMain::TfrmMain(Table& table, MainWindowSetup setup)
    : table_(table),
      setup_(std::move(setup)),
      profile_(setup_.dataFolder / table.Read(pos::ConfigFileName)),
      messages_(this),
      advice_(profile_, this),
      libraries_(setup_.program.path),
      loader_(libraries_, messages_),
      preferences_(profile_),
      cards_(table_, loader_, preferences_, messages_, setup_.dataFolder),
      chooser_(table_, cards_, preferences_, advice_),
      tableWidget_(new TableWidget),
      presenter_(table_, engine_, cards_, loader_, messages_, *tableWidget_, *this),
      engine_{table_, presenter_},
      statistics_(setup_.dataFolder, messages_),
      recorder_(engine_, statistics_, [this] { return ElapsedGameSeconds(); }),
      statisticsPlayers_(statistics_, setup_.dataFolder),
      svgCards_(std::string(InstalledDecksFolder), setup_.program.path / "backs") {
  setObjectName(QStringLiteral("TfrmMain"));
  setWindowTitle(Q(ProgramName));
  // Given as a callback, so the width is asked of the screen the window is on at that moment.
  cards_.SetScreenWidth([this] { return ScreenWidth(); });
  cards_.SetSvgSource(&svgCards_);
  fullScreen_.m_Form = this;

  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  scrollBar_ = new QScrollBar(Qt::Vertical, central);
  scrollBar_->setObjectName(QStringLiteral("ScrollBar1"));
  // A table wider than the window (a game that fits no card size) scrolls sideways; its
  // vertical scrolling is the scroll bar beside it.
  tableScroller_ = new QScrollArea(central);
  tableScroller_->setObjectName(QStringLiteral("scrTable"));
  tableScroller_->setFrameShape(QFrame::NoFrame);
  tableScroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The table fills the viewport and becomes wider than it only when KeepPilesReachable raises its
  // minimum width.
  tableScroller_->setWidgetResizable(true);
  // The scroll area takes ownership of the table widget, which was created without a parent.
  tableScroller_->setWidget(tableWidget_);
  row->addWidget(tableScroller_, 1);
  row->addWidget(scrollBar_);
  setCentralWidget(central);

  // The order matters: the toolbar takes its buttons from the menu's actions by name, the panels
  // are placed on the toolbar, and the popups attach to both toolbar and panels.
  CreateMenus();
  CreateToolBar();
  CreatePanels();
  CreatePopupMenus();
  statusBar()->setObjectName(QStringLiteral("StatusBar1"));

  // Can fire before start-up is complete; Relayout then returns at once.
  tableWidget_->onResized = [this](QSize) { Relayout(); };
  tableWidget_->onWheel = [this](int steps) { ScrollBy(steps); };
  // The right button on a card is a move shortcut or a peek; on the bare cloth it is the menu.
  tableWidget_->onContextMenu = [this](QPoint local, QPoint global) {
    if (table_.Read(pos::ShowMainPopupMenu) != "Y") return;
    if (PileAt(table_, local.x(), local.y(), true).pile) return;
    popTable_->popup(global);
  };
  // Scrolling moves no widget. The new value becomes the scroll position in Relayout, which lays
  // out and draws the cards again.
  connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int) { Relayout(); });
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setInterval(1000);
  connect(&timer1_, &QTimer::timeout, this, [this] { UpdateTimeDisplay(); });
  sharpenTimer_.setObjectName(QStringLiteral("tmrSharpenCards"));
  // Starting a running timer begins its delay again, so sizes arriving 50 ms apart give one SVG
  // drawing, 150 ms after the last of them.
  sharpenTimer_.setSingleShot(true);
  sharpenTimer_.setInterval(SharpenDelayMs);
  connect(&sharpenTimer_, &QTimer::timeout, this, [this] { SharpenCardsNow(); });
}

TfrmMain::~TfrmMain() = default;

// ---- start-up ----

void TfrmMain::StartUpFailureSink::InfoMessage(const std::string& text) {
  // Also on standard error: the program ends after this box.
  std::fprintf(stderr, "%s\n", text.c_str());
  messages_.InfoMessage(text);
}

// A false return leaves initialised_ unset, so showEvent queues no deal and Relayout and the
// saving at close stay idle.
bool TfrmMain::Initialise() {
  if (!libraries_.OpenMainLibrary(startUpFailure_)) return false;
  QImage icon;
  // The icon is optional: without it start-up goes on.
  if (loader_.LoadResourceBitmap(icon, "PROGRAM_ICON"))
    QApplication::setWindowIcon(QPixmap::fromImage(icon));
  for (int flag : {GameInProgress, ClockRunning, WinAnimationRunning, EndCheckPending})
    table_.stateFlags.Set(flag, 0);
  // Stays set until FirstActivation runs, after the window has been shown.
  table_.stateFlags.Set(FirstActivationPending, 1);

  const LoadedSettings loaded = LoadSettings(profile_, table_);
  // Unwritten (a Cfg.dat that cannot be written), the choice stays as read for this run.
  SettleCardSizeChoice(profile_);
  fitCards_ = FitsCardsToWindow(profile_);
  playersCreated_ = loaded.playersCreated;
  autoplay_.AtStartUp(loaded.autoplay);
  setCursor(loader_.MainWindowCursor(std::atoi(table_.Read(pos::CursorChoice).c_str())));
  // These three need the loaded settings in the table and profile, and the toolbar pictures need
  // the library opened above.
  ApplyToolBarSettings();
  ApplyPanels();
  ApplyScrollBarAndStatusBar();

  const std::filesystem::path gamesDat = setup_.program.path / "GAMES.DAT";
  std::error_code error;
  // With the error code overload a path that cannot be examined gives false instead of throwing,
  // and is reported like a missing file.
  if (!std::filesystem::exists(gamesDat, error)) {
    startUpFailure_.InfoMessage(MissingCatalogueMessage(gamesDat));
    return false;
  }
  if (auto failure = ReadCatalogue(table_, gamesDat)) {
    startUpFailure_.InfoMessage(*failure);
    return false;
  }
  // FirstActivation relies on this check when it takes the front entry of the catalogue.
  if (table_.mainGame.GameCatalogue.empty()) {
    startUpFailure_.InfoMessage("No game found in " + gamesDat.string());
    return false;
  }
  cards_.CheckCardSet004();
  cards_.SetDevicePixelRatio(devicePixelRatioF());
  cards_.ApplyCardSize();
  // Holds until OpenChosenGame replaces it with CardSizeNoticeAllowed.
  table_.mainGame.SetWord(word::CardSizeState, CardSizeNoticeAtStartUp);
  SeedRandomGenerator(table_);
  WriteVersionMarker(setup_.program);
  presenter_.Renderer().SetPreferences(&preferences_);
  presenter_.Renderer().SetDataFolder(setup_.dataFolder);
  presenter_.Renderer().SetDevicePixelRatio(devicePixelRatioF());
  ConnectPointer();
  // Every finished game is recorded, and a won one opens the choose-a-game dialog.
  gameEnds_.next = &recorder_;
  engine_.results = &gameEnds_;
  CreateGameFlowDialogs();
  // Set last, because Relayout and showEvent take it as the sign that cards, renderer and engine
  // are wired up.
  initialised_ = true;
  return true;
}

void TfrmMain::RestoreAndShow() {
  const QSize screen = platform::ScreenSizeOf(this);
  const WindowPlacement placement = LoadWindowPlacement(profile_, screen.width(), screen.height());
  // A saved size of 120 by 90 opens as 200 by 150. The geometry is set before maximizing, so it is
  // the one a maximized window returns to.
  setGeometry(placement.left, placement.top, std::max(placement.width, 200),
              std::max(placement.height, 150));
  if (placement.maximized) {
    showMaximized();
  } else {
    show();
  }
  // Comes last, so the window already has its normal or maximized state when full screen takes
  // over.
  if (placement.fullScreen) SetFullScreen(true);
}

// Qt can send this event again, for instance after the window was hidden, so activationDone_ lets
// only the first one after a successful Initialise start a deal.
void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (activationDone_ || !initialised_) return;
  activationDone_ = true;
  // After the window's first paint: the first deal.
  QTimer::singleShot(0, this, [this] { FirstActivation(); });
}

void TfrmMain::FirstActivation() {
  table_.stateFlags.Set(FirstActivationPending, 0);
  UpdateCaption();
  StatisticsHousekeeping();
  int game = std::atoi(table_.Read(pos::GameNumber).c_str());
  // A negative index means the number is not in the catalogue. An empty setting is read as 0 and
  // checked like any other number. If the default game is missing too, the first catalogue entry
  // is taken.
  if (CatalogueIndex(table_.mainGame, game) < 0) {
    game = CatalogueIndex(table_.mainGame, DefaultGame) >= 0
               ? DefaultGame
               : CatalogueLineNumber(table_.mainGame.GameCatalogue.front());
  }
  // Number and name are written back together, the name from the catalogue, so later readers find
  // the game that is really used.
  table_.Write(pos::GameNumber, std::to_string(game));
  table_.Write(pos::GameName, GameName(table_.mainGame, game));
  // The dialogs may have dealt a game already; going on would replace it with another deal.
  if (FirstStartDialogs(playersCreated_)) return;
  // The game left on the table last time comes back as it was.
  if (!ResumeSavedGame()) {
    if (!LoadGame()) return;
    StartGame(DealChoice::NewRandomDeal);
  }
  tableWidget_->repaint();  // on screen now, not at the next turn of the event loop
  ReportFirstTable();
}

void TfrmMain::ReportFirstTable() {
  if (firstTableDrawn_) return;
  // Set before the callback, so a deal started from inside it does not report a second time.
  firstTableDrawn_ = true;
  if (setup_.onFirstTableDrawn) setup_.onFirstTableDrawn(*this);
}

int TfrmMain::ScreenWidth() const { return platform::ScreenSizeOf(this).width(); }

char TfrmMain::CardSizeLetter() const {
  const std::string letter = table_.Read(pos::CardSizeClass);
  return letter.empty() ? 'B' : letter[0];
}

// ---- games ----

bool TfrmMain::LoadGame() {
  if (auto failure = LoadGameParameters(table_, setup_.program.path / "GAMES.DAT")) {
    messages_.InfoMessage(*failure);
    return false;
  }
  // Needs the new parameters, since the suit count decides whether the card pictures are loaded
  // again. A failed load returns before cards or autoplay are touched.
  PrepareCardsForGame();
  autoplay_.AtGameOpened();
  return true;
}

// Deals from the parameters already in the table, so a different game must go through LoadGame
// first. It asks nothing: callers settle a game in progress beforehand.
void TfrmMain::StartGame(DealChoice choice) {
  platform::WaitCursor hourglass;
  UpdateCaption();
  // The old time leaves the panel before the deal is drawn, and no tick refreshes it meanwhile.
  timer1_.stop();
  lblTime_->setText(ClockText(0));
  autoplay_.AtNewDeal();
  PrepareNewDeal(engine_, choice);
  Action("mnuQuitGame")->setEnabled(true);
  UpdateScore(engine_);  // a deal starts from the game's score, not from 0
  ApplyPanels();
  // The piles need their places for this game and window size before the deal is animated onto
  // them.
  Relayout();
  presenter_.AnimateDeal();
  ShowScore();
  UpdatePlayCommands();
  // Window messages are handled during this wait, so other commands and events can run before it
  // returns; code after it must not assume that the state stood still.
  platform::WaitWithMessages([this] { return table_.mainGame.Word(word::DealDrawn) != 0; },
                             DealDrawnLimit);
  // The clock starts when the deal is shown.
  if (!table_.stateFlags.IsSet(ClockRunning)) StartClock(0);
  if (!firstTableDrawn_) {
    tableWidget_->repaint();  // on screen now, not at the next turn of the event loop
    ReportFirstTable();
  }
}

void TfrmMain::StartClock(long long secondsAlready) {
  // The clock counts from a time of day (so it keeps its rule at midnight); a resumed game's
  // clock starts as many seconds back as the game had run.
  const long long now = QTime::currentTime().msecsSinceStartOfDay() / 1000;
  // Resuming at second 100 of the day with 300 seconds played gives -200, and adding a day gives
  // 86200, which is 23:56:40 the evening before. The outer remainder brings a sum of a full day or
  // more back into range, as C++ keeps the sign of a negative remainder.
  gameStartSecond_ =
      static_cast<int>(((now - secondsAlready) % SecondsPerDay + SecondsPerDay) % SecondsPerDay);
  clockStarted_ = true;
  // Must be set before UpdateTimeDisplay, which returns while the flag is clear.
  table_.stateFlags.Set(ClockRunning, 1);
  timer1_.start();
  UpdateTimeDisplay();
}

// The time is worked out afresh from the time of day at each tick, so a late or lost tick does not
// make the clock run slow.
void TfrmMain::UpdateTimeDisplay() {
  if (!table_.stateFlags.IsSet(ClockRunning)) return;
  const int now = QTime::currentTime().msecsSinceStartOfDay() / 1000;
  lblTime_->setText(ClockText(ElapsedClockSeconds(gameStartSecond_, now)));
}

// Measures the window, lets LayOutCards place the piles and choose the card size, then draws.
// LayOutCards may raise the table's minimum width; the resize that follows brings control back
// here with the wider table.
void TfrmMain::Relayout() {
  if (!initialised_) return;
  const QSize size = tableWidget_->size();
  WindowMetrics metrics;
  metrics.clientWidth = size.width();
  metrics.clientHeight = size.height();
  metrics.windowHeight = height();
  metrics.screenHeight = platform::ScreenSizeOf(this).height();
  metrics.statusBarShown = statusBar()->isVisible();
  // The status bar lies outside the table widget, so its top is given as the table's last row: 599
  // for a height of 600.
  metrics.statusBarTop = size.height() - 1;
  metrics.statusBarHeight = statusBar()->height();
  // A hidden scroll bar counts as position 0, so its old value cannot leave the table shifted with
  // no means to scroll back.
  metrics.scrollPosition = scrollBar_->isVisible() ? scrollBar_->value() : 0;
  area_ = MainWindowArea(metrics);
  TableRenderer& renderer = presenter_.Renderer();
  renderer.SetScrollBarVisible(scrollBar_->isVisible());
  renderer.Resize(size.width(), size.height());
  if (table_.Param(gp::Cards) == 0) {
    // No game loaded yet (the first start's questions are open): the bare cloth.
    TMainGame& game = table_.mainGame;
    for (auto* edges : {&game.StockX, &game.StockY}) edges->fill(OffTable);
    for (auto* edges : {&game.FoundationX, &game.FoundationY}) edges->fill(OffTable);
    for (auto* edges : {&game.ReserveX, &game.ReserveY}) edges->fill(OffTable);
    for (auto* edges : {&game.TableauX, &game.TableauY}) edges->fill(OffTable);
    renderer.PrepareBackground();
    presenter_.DrawWholeTable();
    tableWidget_->update();
    return;
  }
  LayOutCards();
  renderer.PrepareBackground();
  presenter_.DrawWholeTable();
  UpdateScrollRange();
  tableWidget_->update();
}

void TfrmMain::UpdateScrollRange() {
  // The table scrolls as far as its lowest card reaches below the window.
  const int visible = tableWidget_->height();
  const int bottom = presenter_.Renderer().TableBottom();
  // A smaller range can change the value, and the signal for that would call Relayout, which is
  // the caller here.
  const QSignalBlocker quiet(scrollBar_);
  // A lowest card at 900 in a window of 600 gives the range 0 to 300; one at 500 gives 0 to 0.
  scrollBar_->setRange(0, std::max(0, bottom - visible));
  scrollBar_->setPageStep(std::max(visible, 1));
  scrollBar_->setSingleStep(WheelStepPixels);
}

void TfrmMain::ScrollBy(int steps) {
  if (!scrollBar_->isVisible()) return;
  // The scroll bar clamps the value to its range, and Relayout follows through valueChanged only
  // if the value really changed.
  scrollBar_->setValue(scrollBar_->value() + steps * WheelStepPixels);
}

void TfrmMain::UpdateCaption() {
  const QString caption = QString::fromStdString(CaptionText(table_));
  if (windowTitle() != caption) setWindowTitle(caption);
}

bool TfrmMain::Ask(const std::string& question) {
  if (setup_.ask) return setup_.ask(question);
  return platform::ConfirmOkCancel(this, Q(ProgramName), QString::fromStdString(question));
}

void TfrmMain::NewGameCommand() {
  // A key pressed while cards are carried waits for their drop.
  if (presenter_.Carrying()) return;
  if (table_.Param(gp::Cards) == 0) {
    // Nothing dealt yet (the choose-a-game dialog was cancelled): the current game is loaded first.
    const int game = std::atoi(table_.Read(pos::GameNumber).c_str());
    // Number and player are the current ones, so OpenChosenGame goes on only because no game is in
    // progress, and it loads the parameters because the card count is 0.
    OpenChosenGame(game, GameName(table_.mainGame, game),
                   TrimRightBlanks(table_.Read(pos::PlayerName)), false);
    return;
  }
  if (!AbandonGameInProgress()) return;
  StartGame(DealChoice::NewRandomDeal);
}

void TfrmMain::OpenGameCommand() {
  if (presenter_.Carrying()) return;
  const std::string player = TrimRightBlanks(table_.Read(pos::PlayerName));
  const int current = std::atoi(table_.Read(pos::GameNumber).c_str());
  std::optional<ChosenGame> chosen;
  if (setup_.chooseGame) {
    chosen = setup_.chooseGame(table_.mainGame, current);
  } else if (openGame_->Choose()) {
    chosen = ChosenGame{openGame_->ChosenNumber(), openGame_->ChosenName()};
  }
  // The name from before the dialog is put back whether or not a game was chosen, so
  // OpenChosenGame below sees the same player.
  table_.Write(pos::PlayerName, player);
  // With no game current, the game commands wait for a choice.
  if (std::atoi(table_.Read(pos::GameNumber).c_str()) < 0) EnableGameCommands(false);
  presenter_.DrawWholeTable();
  if (!chosen) return;
  // The dialog has written the choice itself; a stand-in for it has not.
  OpenChosenGame(chosen->number, chosen->name, player, setup_.chooseGame != nullptr);
}

// True means the old game was settled and the choice taken over, even if the new game then fails
// to load. False means that nothing was changed: the same game and player are already in play, or
// the player kept the game in progress.
bool TfrmMain::OpenChosenGame(int gameNumber, const std::string& gameName,
                              const std::string& playerName, bool saveChoice) {
  platform::WaitCursor hourglass;
  const bool otherGame = gameNumber != std::atoi(table_.Read(pos::GameNumber).c_str());
  const bool otherPlayer = playerName != TrimRightBlanks(table_.Read(pos::PlayerName));
  if (!(otherGame || otherPlayer || !table_.stateFlags.IsSet(GameInProgress))) return false;
  // Asked before anything is written, so a refusal leaves player, game and profile as they were.
  if (!AbandonGameInProgress()) return false;
  if (otherPlayer) {
    table_.Write(pos::PlayerName, playerName);
    profile_.WriteString(setting::UserDefault.section, setting::UserDefault.key, playerName);
    UpdateCaption();
  }
  if (otherGame || table_.mainGame.Word(word::CardSizeState) == CardSizeNoticeAtStartUp) {
    table_.mainGame.SetWord(word::CardSizeState, CardSizeNoticeAllowed);
  }
  table_.Write(pos::GameNumber, std::to_string(gameNumber));
  table_.Write(pos::GameName, gameName);
  // A game that is not loaded yet is read from GAMES.DAT; another game always is.
  if (otherGame || table_.Param(gp::Cards) == 0) {
    if (!LoadGame()) return true;
  }
  EnableGameCommands(true);
  StartGame(DealChoice::NewRandomDeal);
  // Reached only after a successful load, so a game that cannot be read is not saved as the
  // preferred one.
  if (saveChoice) {
    profile_.WriteEntries({{"Preference", "Game", std::to_string(gameNumber)},
                           {"Preference", "Game_Name", gameName},
                           {"Preference", "Game_TreeNum", "-30"},
                           {"Preference", "Game_TreePos", "-1"},
                           {"Preference", "Game_TreeType", "-1"}});
  }
  return true;
}

void TfrmMain::ShowAbout() {
  QMessageBox box(this);
  box.setWindowTitle(QStringLiteral("About ") + Q(ProgramName));
  QImage picture;
  if (loader_.LoadResourceBitmap(picture, "ABOUT")) box.setIconPixmap(QPixmap::fromImage(picture));
  box.setText(
      Q(ProgramName) + QStringLiteral(" ") + Q(ProgramVersion) +
      QStringLiteral(
          "\nFreeware version\n\nA patience program: one table for a whole catalogue of games."));
  box.exec();
}

// ---- full screen, resizing, closing ----

void TfrmMain::SetFullScreen(bool on) {
  // Besides saving work, this keeps a repeated call from overwriting the remembered status bar
  // state with the hidden one.
  if (on == fullScreen_.Fullscreen()) return;
  // Changing the check mark from code does not emit triggered, so the menu's handler does not call
  // back into this method.
  Action("mnuFullScreen")->setChecked(on);
  menuBar()->setVisible(!on);
  if (on) statusBarBeforeFullScreen_ = statusBar()->isVisible();
  fullScreen_.SetFullscreen(on);
  statusBar()->setVisible(on ? false : statusBarBeforeFullScreen_);
  tbRestoreAfterFS_->setVisible(on);
  activateWindow();
  raise();
  Relayout();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Relayout();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  // A further close event while closing_ is set skips question and saving and stays accepted,
  // which is the default for Qt's close events.
  if (closing_ || !FormCloseQuery()) {
    if (!closing_) event->ignore();
    return;
  }
  // Set before FormClose, so a close event arriving during it cannot save everything twice.
  closing_ = true;
  FormClose();
  event->accept();
}

bool TfrmMain::FormCloseQuery() {
  if (initialised_) {
    WindowPlacement placement;
    const bool full = fullScreen_.Fullscreen();
    placement.maximized = full ? fullScreen_.RememberedMaximized() : isMaximized();
    // In full screen the remembered geometry is saved, not the screen-filling one, so that the
    // next run has a normal window to return to. The placement is written even if the player then
    // decides to stay.
    const QRect normal = full ? fullScreen_.RememberedGeometry() : normalGeometry();
    placement.left = normal.x();
    placement.top = normal.y();
    placement.width = normal.width();
    placement.height = normal.height();
    placement.fullScreen = full;
    SaveWindowPlacement(profile_, placement);
  }
  // Closing during the win animation only stops it: the wish is noted in ClosePending and this
  // close is refused.
  if (table_.stateFlags.IsSet(WinAnimationRunning)) {
    table_.stateFlags.Set(WinAnimationRunning, 0);
    table_.mainGame.SetWord(word::ClosePending, 1);
    return false;
  }
  // Only "N" skips the question; any other value asks.
  if (ReadSetting(profile_, setting::ConfirmQuit) != "N" && !Ask(std::string(ExitQuestion))) {
    table_.mainGame.SetWord(word::ClosePending, 0);
    return false;
  }
  return true;
}

void TfrmMain::FormClose() {
  KeepOrAbandonGame();
  hide();
  if (help_) help_->close();
  timer1_.stop();
  // After a failed start the table may hold incomplete settings, which must not replace the saved
  // ones.
  if (initialised_) SaveSettingsAtClose(profile_, table_, autoplay_.Checked());
}

}  // namespace quillon
