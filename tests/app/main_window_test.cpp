// The main window on the offscreen platform, with the catalogue and SOL.RGF of this build and
// a fresh data folder: the first deal, the game commands, the caption and the close sequence.
#include "app/frm_main.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/card_size.h"
#include "core/pile_string.h"
#include "engine/history_commands.h"
#include "engine/pile_geometry.h"
#include "engine/saved_game.h"
#include "games/game_catalogue.h"
#include "main_window_fixture.h"
#include "modal_box_answerer.h"
#include "platform/event_wait.h"
#include "saved_deal.h"
#include "store/advice.h"
#include "store/statistics_reader.h"
#include "tools/deal/deal_tool.h"
#include "ui/statistics_dialog.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;

// The data folder is empty, so the start takes the first-run path; the fixture's callbacks stand
// in for the dialogs and choose Spider.
TEST_F(MainWindowTest, FirstRunDealsSpiderAndDrawsItInsideTheTable) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Game(), 18);
  EXPECT_EQ(form_->windowTitle().toStdString(), "Quillon 2004 5.20  [Spider]");
  EXPECT_TRUE(T().stateFlags.IsSet(GameInProgress));
  EXPECT_TRUE(T().stateFlags.IsSet(ClockRunning));
  // Deal numbers are text of a fixed 13 digits, leading zeros included.
  EXPECT_EQ(Deal().size(), 13u);
  // The fixture counts stock, foundations, columns and reserves together, so a card lost or dealt
  // twice makes the sum differ from the game's own card count.
  EXPECT_EQ(CardsOnTable(), T().Param(gp::Cards));
  EXPECT_EQ(form_->TimeLabel()->text(), "0:00:00");
  // The score starts from the debt of the two decks, shown from the deal on.
  EXPECT_EQ(form_->ScoreLabel()->text(), "-104");
  // Every dealt column lies inside the table's area.
  const LayoutArea& area = form_->Area();
  // The list has room for MaxTableauColumns whatever the game, so entries without cards are
  // skipped.
  for (int i = 0; i < MaxTableauColumns; ++i) {
    if (T().piles.TableauList[i].empty()) continue;
    EXPECT_GE(T().mainGame.TableauLeft(i), 0) << i;
    // TableauLeft is the left edge of a column; adding the card width gives the right edge, which
    // must not pass the area.
    EXPECT_LE(T().mainGame.TableauLeft(i) + form_->Cards().CardWidth(), area.width) << i;
    EXPECT_GE(T().mainGame.TableauTop(i), area.top) << i;
  }
  // A first run creates the three players, asks for them once, then opens the choose-a-game dialog.
  EXPECT_EQ(Stored("Users", "User003"), "Player 3");
  EXPECT_EQ(playersAsked_, 1);
  EXPECT_EQ(choosings_, 1);
}

TEST_F(MainWindowTest, CommandsHaveTheirShortcutsAndUnbuiltOnesAreDisabled) {
  ASSERT_TRUE(Start());
  // The enabled column describes the moment after a fresh deal: there is no step to undo or redo
  // and no bookmark to go to. An empty QKeySequence stands for a command without a shortcut.
  const struct {
    const char* name;
    QKeySequence key;
    bool enabled;
  } commands[] = {{"mnuNewGame", QKeySequence(Qt::Key_F2), true},
                  {"mnuOpenGame", QKeySequence(Qt::CTRL | Qt::Key_F12), true},
                  {"mnuPlayers", QKeySequence(Qt::CTRL | Qt::Key_L), true},
                  {"mnuRestartGame", QKeySequence(), true},
                  {"mnuSelectGameNumber", QKeySequence(), true},
                  {"mnuQuitGame", QKeySequence(), true},
                  {"mnuUndo", QKeySequence(Qt::CTRL | Qt::Key_Z), false},
                  {"mnuRedo", QKeySequence(Qt::CTRL | Qt::Key_Y), false},
                  {"mnuAutoplay", QKeySequence(Qt::Key_F7), false},  // Spider offers none
                  {"mnuCustomize", QKeySequence(Qt::CTRL | Qt::Key_U), true},
                  {"mnuRules", QKeySequence(Qt::Key_F1), true},
                  {"mnuContents", QKeySequence(), true},
                  {"mnuGotoBookmark", QKeySequence(), false},
                  {"mnuExit", QKeySequence(), true}};
  for (const auto& c : commands) {
    QAction* action = form_->Action(c.name);
    // Must stop the test on a name that is not found, because the next lines use the pointer.
    ASSERT_NE(action, nullptr) << c.name;
    EXPECT_EQ(action->shortcut(), c.key) << c.name;
    EXPECT_EQ(action->isEnabled(), c.enabled) << c.name;
  }
  EXPECT_EQ(form_->Action("mnuAbout")->text(), "A&bout Quillon 2004...");
}

TEST_F(MainWindowTest, NewGameDealsAgainWithoutAskingByDefault) {
  ASSERT_TRUE(Start());
  const std::string first = Deal();
  // The command has finished when trigger() returns, so the new deal can be read on the next line
  // without waiting.
  form_->Action("mnuNewGame")->trigger();
  EXPECT_NE(Deal(), first);
  EXPECT_TRUE(questions_.empty());
  EXPECT_EQ(CardsOnTable(), T().Param(gp::Cards));
}

TEST_F(MainWindowTest, NewGameAsksFirstWhenThePlayerWantsToBeAsked) {
  ASSERT_TRUE(Start());
  // Written into the running table rather than the profile, so the change applies to this window
  // without another start.
  T().Write(pos::ConfirmQuitGame, "Y");
  const std::string first = Deal();
  answer_ = false;
  form_->NewGameCommand();
  EXPECT_EQ(Deal(), first);
  // The comparison with a list of one entry also proves that the question came once.
  ASSERT_EQ(questions_, std::vector<std::string>{"Quit this game?"});
  answer_ = true;
  form_->NewGameCommand();
  EXPECT_NE(Deal(), first);
}

TEST_F(MainWindowTest, OpeningAGameDealsItAndRemembersTheChoice) {
  ASSERT_TRUE(Start());
  // Reads the catalogue held by the table, so it works after Start() and not before.
  const ChosenGame other = OtherGame();
  // The fixture returns choice_ as the dialog's result, and an empty one leaves game and deal as
  // they were.
  choice_ = std::nullopt;  // cancelled
  const std::string spiderDeal = Deal();
  form_->Action("mnuOpenGame")->trigger();
  EXPECT_EQ(Game(), 18);
  EXPECT_EQ(Deal(), spiderDeal);

  choice_ = other;
  form_->Action("mnuOpenGame")->trigger();
  EXPECT_EQ(Game(), other.number);
  EXPECT_EQ(form_->windowTitle().toStdString(), "Quillon 2004 5.20  [" + other.name + "]");
  // The window is still open here: the choice reaches the profile when the game is opened, not at
  // closing.
  EXPECT_EQ(Stored("Preference", "Game"), std::to_string(other.number));
  EXPECT_EQ(Stored("Preference", "Game_Name"), other.name);
  EXPECT_EQ(CardsOnTable(), T().Param(gp::Cards));

  // The game and player already in progress: nothing happens.
  const std::string dealt = Deal();
  const std::string player = T().Read(pos::PlayerName);
  // The return value tells whether a game was opened; asking for the one on the table returns
  // false and keeps the deal.
  EXPECT_FALSE(form_->OpenChosenGame(other.number, other.name, player, false));
  EXPECT_EQ(Deal(), dealt);
}

TEST_F(MainWindowTest, ClosingSavesTheWindowAndTheNextStartRestoresGameAndDeal) {
  ASSERT_TRUE(Start());
  choice_ = OtherGame();
  form_->OpenGameCommand();
  const int game = Game();
  const std::string deal = Deal();
  form_->setGeometry(120, 90, 800, 600);
  // The expected numbers come from the window itself rather than from the request above, so a
  // platform that adjusts the placement does not break the test.
  const QRect placed = form_->normalGeometry();
  // Destroys the form after closing it, so whatever is read from here on comes from the files.
  Close();
  EXPECT_EQ(Stored("Preference", "MainWindowState_Maximized"), "N");
  EXPECT_EQ(Stored("Preference", "MainWindowState_Left"), std::to_string(placed.x()));
  EXPECT_EQ(Stored("Preference", "MainWindowState_Width"), std::to_string(placed.width()));
  EXPECT_EQ(Stored("Preference", "Full_Screen"), "N");

  // Builds a new Table and a new form over the same data folder; game, deal and size can have come
  // from the profile and the saved deal alone.
  ASSERT_TRUE(Start());
  EXPECT_EQ(Game(), game);
  EXPECT_EQ(Deal(), deal);
  EXPECT_EQ(form_->geometry().size(), placed.size());
  // A later start neither asks for the players again nor opens the choose-a-game dialog.
  EXPECT_EQ(playersAsked_, 1);
  // One choice belongs to the first start and one to OpenGameCommand above; a third would mean
  // that this start asked again.
  EXPECT_EQ(choosings_, 2);
}

TEST_F(MainWindowTest, AMaximisedWindowKeepsTheSizeSavedBefore) {
  // The entries have to be in the profile before Start(), which reads the window's placement from
  // it.
  ProfileFile profile = Profile();
  profile.WriteEntries({{"Preference", "MainWindowState_Width", "700"},
                        {"Preference", "MainWindowState_Height", "500"},
                        {"Preference", "MainWindowState_Maximized", "Y"}});
  ASSERT_TRUE(Start());
  EXPECT_TRUE(form_->isMaximized());
  Close();
  EXPECT_EQ(Stored("Preference", "MainWindowState_Maximized"), "Y");
  // The maximised window fills the 800 x 600 offscreen screen, so finding 700 and 500 again shows
  // that its current size was not written over them.
  EXPECT_EQ(Stored("Preference", "MainWindowState_Width"), "700");
  EXPECT_EQ(Stored("Preference", "MainWindowState_Height"), "500");
}

TEST_F(MainWindowTest, ExitAsksWhenConfirmQuitIsSet) {
  // This setting guards leaving the program; giving up a game has its own setting,
  // ConfirmQuitGame.
  Profile().WriteString("Preference", "ConfirmQuit", "Y");
  ASSERT_TRUE(Start());
  answer_ = false;
  // QWidget::close() returns false when the window refuses the close event, which is how a "no" to
  // the question arrives here.
  EXPECT_FALSE(form_->close());
  EXPECT_TRUE(form_->isVisible());
  ASSERT_EQ(questions_, std::vector<std::string>{"Exit Quillon 2004?"});
  answer_ = true;
  EXPECT_TRUE(form_->close());
}

TEST_F(MainWindowTest, CloseDuringTheWinningAnimationStopsItAndStaysOpen) {
  ASSERT_TRUE(Start());
  // The flag alone is set, with no animation running, because the close sequence decides by the
  // flag.
  T().stateFlags.Set(WinAnimationRunning, 1);
  EXPECT_FALSE(form_->close());
  EXPECT_FALSE(T().stateFlags.IsSet(WinAnimationRunning));
  // The first close clears the flag and leaves this word at 1 as a note that the player wants to
  // leave; the second close finds no animation and goes through.
  EXPECT_EQ(T().mainGame.Word(word::ClosePending), 1);
  EXPECT_TRUE(form_->close());
}

TEST_F(MainWindowTest, ResizingLaysTheTableOutAgain) {
  ASSERT_TRUE(Start());
  form_->resize(1000, 700);
  // Delivers pending events, so the layout belongs to the new size before the column is read.
  QCoreApplication::processEvents();
  // Index 9 is the tenth and last column of Spider, the first to leave the area if the columns
  // were not moved closer together.
  const int wide = T().mainGame.TableauLeft(9);
  form_->resize(700, 500);
  QCoreApplication::processEvents();
  const int narrow = T().mainGame.TableauLeft(9);
  EXPECT_LT(narrow, wide);
  EXPECT_LE(narrow + 59, form_->Area().width);  // the last column still fits (cards M at least)
}

TEST_F(MainWindowTest, TheWheelScrollsATableTallerThanTheWindow) {
  ASSERT_TRUE(Start());
  // The height of 220 is chosen to be less than the dealt columns need, so that there is something
  // to scroll.
  form_->resize(900, 220);
  QCoreApplication::processEvents();
  QScrollBar* bar = form_->ScrollBar();
  ASSERT_TRUE(bar->isVisible());
  ASSERT_GT(bar->maximum(), 0) << "the dealt columns reach below a short window";
  // Taken before any scrolling, as the reference for the shift measured below.
  const int top = T().mainGame.TableauTop(0);
  QWidget* surface = form_->TableSurfaceWidget();
  // An angle of -120 is one notch of a common mouse wheel, turned towards the user.
  QWheelEvent down(QPointF(10, 10), surface->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(surface, &down);
  const int scrolled = bar->value();
  EXPECT_GT(scrolled, 0);
  // The bar and the table's own scroll word must agree, since column positions follow the word:
  // with top at 90 and a scroll of 40 the column would lie at 50.
  EXPECT_EQ(T().mainGame.Word(word::ScrollOffset), scrolled);
  EXPECT_EQ(T().mainGame.TableauTop(0), top - scrolled);  // the table moved up under the window
  // Fifty more notches go far past the end, so the bar has to stop at its maximum. sendEvent does
  // not take ownership, so one event object can be sent repeatedly.
  for (int i = 0; i < 50; ++i) QCoreApplication::sendEvent(surface, &down);
  EXPECT_EQ(bar->value(), bar->maximum());  // never beyond the lowest card
}

TEST_F(MainWindowTest, ToolbarPopupAndPanelsWriteTheirSettings) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(form_->ToolBar()->iconSize(), QSize(24, 24));
  QMenu* popup = form_->findChild<QMenu*>("popToolBar");
  ASSERT_NE(popup, nullptr);
  // Finds a popup entry by its visible text and triggers it. False means that no entry has this
  // text, which the assertions below turn into a failure.
  auto trigger = [popup](const QString& text) {
    for (QAction* a : popup->actions()) {
      if (a->text() == text) return a->trigger(), true;
    }
    return false;
  };
  ASSERT_TRUE(trigger("Small icons"));
  EXPECT_EQ(form_->ToolBar()->iconSize(), QSize(16, 16));
  EXPECT_EQ(Stored("Preference", "ToolBar_Large"), "N");
  ASSERT_TRUE(trigger("Win 98 style"));
  EXPECT_EQ(Stored("Preference", "ToolBar_XP"), "N");
  // The other button style brings its own pictures, and the command must still have one after the
  // switch.
  EXPECT_FALSE(form_->Action("mnuNewGame")->icon().isNull());
  ASSERT_TRUE(trigger("Show time"));  // checked before: hides the time
  // isHidden() looks at the label's own state, whereas isVisible() would also depend on its
  // parents.
  EXPECT_TRUE(form_->TimeLabel()->isHidden());
  EXPECT_EQ(Stored("Preference", "Show_Time"), "N");
}

TEST_F(MainWindowTest, FullScreenHidesTheMenuAndIsSavedAtClose) {
  ASSERT_TRUE(Start());
  form_->setGeometry(100, 100, 800, 600);
  // The size before full screen is kept because that is the width the profile must hold after
  // closing, not the width of the whole screen.
  const QRect before = form_->geometry();
  form_->Action("mnuFullScreen")->trigger();
  EXPECT_TRUE(form_->menuBar()->isHidden());
  // With the menu bar gone, this toolbar action is the way back to the normal window, so it has to
  // be in sight.
  EXPECT_TRUE(form_->findChild<QAction*>("tbRestoreAfterFS")->isVisible());
  Close();
  EXPECT_EQ(Stored("Preference", "Full_Screen"), "Y");
  EXPECT_EQ(Stored("Preference", "MainWindowState_Width"), std::to_string(before.width()));

  ASSERT_TRUE(Start());
  // The stored "Y" brings the new window up in full screen with the command checked, so leaving it
  // can be tested from a restored state as well.
  EXPECT_TRUE(form_->Action("mnuFullScreen")->isChecked());
  form_->findChild<QAction*>("tbRestoreAfterFS")->trigger();
  EXPECT_FALSE(form_->menuBar()->isHidden());
  EXPECT_FALSE(form_->Action("mnuFullScreen")->isChecked());
}

TEST_F(MainWindowTest, StoredValuesThatMakeNoSenseGiveTheDefaultGame) {
  // Number 9999 is written before the start, which must still end with Spider, a full deal number
  // and the complete set of cards.
  Profile().WriteEntries({{"Preference", "Game", "9999"}});
  ASSERT_TRUE(Start());
  EXPECT_EQ(Game(), 18);
  EXPECT_EQ(Deal().size(), 13u);
  EXPECT_EQ(CardsOnTable(), T().Param(gp::Cards));
}

TEST_F(MainWindowTest, RestartDealsTheSameTableAgainAndGivingUpAGameAsksFirst) {
  ASSERT_TRUE(Start());
  const std::string deal = Deal();
  // A text of all the piles; comparing it shows that the cards lie in the same places, which an
  // equal deal number alone would not.
  const std::string table = DumpPiles(T());
  T().Write(pos::ConfirmQuitGame, "Y");
  answer_ = false;
  form_->Action("mnuRestartGame")->trigger();
  form_->Action("mnuQuitGame")->trigger();
  // Two entries, one for each command, and both were answered with no, so the game must still be
  // in progress.
  EXPECT_EQ(questions_, (std::vector<std::string>{"Quit this game?", "Quit this game?"}));
  EXPECT_TRUE(T().stateFlags.IsSet(GameInProgress));
  answer_ = true;
  form_->Action("mnuRestartGame")->trigger();
  EXPECT_EQ(Deal(), deal);
  EXPECT_EQ(DumpPiles(T()), table);
  EXPECT_TRUE(T().stateFlags.IsSet(GameInProgress));
  // "Quit game" gives the game up: nothing is in progress, the table stays as it lies.
  form_->Action("mnuQuitGame")->trigger();
  EXPECT_FALSE(T().stateFlags.IsSet(GameInProgress));
  EXPECT_FALSE(form_->Action("mnuUndo")->isEnabled());
  // A game that has been given up cannot be given up twice, so the command switches itself off.
  EXPECT_FALSE(form_->Action("mnuQuitGame")->isEnabled());
  EXPECT_EQ(DumpPiles(T()), table);
  // With nothing in progress a restart asks nothing.
  questions_.clear();
  form_->Action("mnuRestartGame")->trigger();
  EXPECT_TRUE(questions_.empty());
  EXPECT_TRUE(T().stateFlags.IsSet(GameInProgress));
}

TEST_F(MainWindowTest, AGameNumberDealsExactlyThatDealAndAnythingElseIsRefused) {
  ASSERT_TRUE(Start());
  // Has to exist before the command runs: a message box would otherwise wait for a user who is not
  // there. The texts of the boxes end up in texts.
  test::ModalBoxAnswerer answerer;
  // One trigger uses up all three entries, because each refusal asks again. The first is too
  // short, the second has 13 characters but one is a letter, and the third is accepted once its
  // surrounding blanks are dropped.
  typedDeals_ = {"12345", "00000000001x7", " 0000000197975 "};
  form_->Action("mnuSelectGameNumber")->trigger();
  ASSERT_EQ(answerer.texts.size(), 2);
  EXPECT_EQ(answerer.texts[0].toStdString(), "A game number has exactly 13 digits, each 0 to 9.");
  EXPECT_EQ(Deal(), "0000000197975");
  std::ostringstream dumped, errors;
  // The command-line dealer deals the same game and number from the same catalogue without a
  // window, which gives an independent table to compare with.
  ASSERT_EQ(RunDealTool({"--catalogue", std::string(QUILLON_OUTPUT_DIR) + "/GAMES.DAT", "--game",
                         "18", "--deal", "0000000197975"},
                        dumped, errors),
            0);
  EXPECT_EQ(DumpPiles(T()), dumped.str());
  // Cancel keeps the deal.
  form_->Action("mnuSelectGameNumber")->trigger();
  EXPECT_EQ(Deal(), "0000000197975");
}

TEST_F(MainWindowTest, AWonGameBringsTheChooseAGameDialogOrClosesWhenAskedTo) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(choosings_, 1);
  choice_ = std::nullopt;
  T().stateFlags.Set(EndCheckPending, 1);  // the last move has won the game
  // Used here to run the pending end check, which ends the game at once; the dialog follows later
  // from the message loop, hence the wait.
  form_->AutoplayCommand();
  EXPECT_FALSE(T().stateFlags.IsSet(GameInProgress));
  // The wait also returns when its five seconds are over, so the count is checked again after it.
  platform::WaitWithMessages([this] { return choosings_ == 2; }, 5s);
  EXPECT_EQ(choosings_, 2);

  // The first win left no game in progress and the dialog was cancelled, so a new deal is needed
  // before a second game can end.
  form_->NewGameCommand();
  // The same word that a close during the winning animation sets; now the end of the game closes
  // the window, and the count of choices stays at 2.
  T().mainGame.SetWord(word::ClosePending, 1);
  T().stateFlags.Set(EndCheckPending, 1);
  form_->AutoplayCommand();
  platform::WaitWithMessages([this] { return !form_->isVisible(); }, 5s);
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(choosings_, 2);
}

TEST_F(MainWindowTest, MissingSolRgfEndsTheStartWithItsMessage) {
  QTemporaryDir empty;
  test::ModalBoxAnswerer answerer;
  // The form is built by hand because Start() would hide the result of Initialise() among its
  // other steps. The callbacks stay unset, since this start should end before it asks for
  // anything.
  table_ = std::make_unique<Table>();
  MainWindowSetup setup;
  setup.program = ProgramFolder::At(empty.path().toStdString());
  setup.dataFolder = DataFolder();
  TfrmMain form(*table_, setup);
  EXPECT_FALSE(form.Initialise());
  // GAMES.DAT is missing from this folder too, yet there is one message and it names SOL.RGF: the
  // start ends at the first file it misses.
  ASSERT_EQ(answerer.texts.size(), 1);
  EXPECT_TRUE(answerer.texts[0].startsWith("Can't find/load ")) << answerer.texts[0].toStdString();
  EXPECT_TRUE(answerer.texts[0].contains("SOL.RGF", Qt::CaseInsensitive));
}

TEST_F(MainWindowTest, MissingGamesDatEndsTheStartWithItsMessage) {
  QTemporaryDir program;
  // A link provides SOL.RGF without copying it, so the start gets past that file and stops at the
  // catalogue.
  std::filesystem::create_symlink(std::filesystem::path(QUILLON_OUTPUT_DIR) / "SOL.RGF",
                                  program.filePath("SOL.RGF").toStdString());
  test::ModalBoxAnswerer answerer;
  table_ = std::make_unique<Table>();
  MainWindowSetup setup;
  setup.program = ProgramFolder::At(program.path().toStdString());
  setup.dataFolder = DataFolder();
  TfrmMain form(*table_, setup);
  EXPECT_FALSE(form.Initialise());
  ASSERT_EQ(answerer.texts.size(), 1);
  EXPECT_TRUE(answerer.texts[0].startsWith("Cannot find file:")) << answerer.texts[0].toStdString();
  // The message must give the full path, so the user can see which folder was searched.
  EXPECT_TRUE(answerer.texts[0].contains(program.filePath("GAMES.DAT")));
}

// ---- playing with the mouse ----

class WindowPlayTest : public MainWindowTest {
 protected:
  static constexpr int FreeCell = 6;
  static constexpr int Klondike = 0;

  // A game with a fixed deal: the one a start finds kept from last time.
  bool StartKeptDeal(int game) {
    // The game and its saved deal must both be on disk before Start(), which reads them once. The
    // number already has 13 digits, so Deal() returns it without added zeros.
    ProfileFile profile = Profile();
    profile.WriteString("Preference", "Game", std::to_string(game));
    if (!test::WriteSavedDeal(QUILLON_OUTPUT_DIR, DataFolder(), game, 1234567890123)) return false;
    if (!Start()) return false;
    // Autoplay off: the tests make every move themselves.
    QAction* autoplay = form_->Action("mnuAutoplay");
    // Triggering toggles the command, so it is done just when autoplay is on; the return line then
    // checks that it is off and that the wanted game and deal came up.
    if (autoplay->isChecked()) autoplay->trigger();
    return !autoplay->isChecked() && Game() == game && Deal() == "1234567890123" &&
           T().stateFlags.IsSet(GameInProgress);
  }
  bool StartFreeCell() { return StartKeptDeal(FreeCell); }
  QSize Card() const {
    // Looks the size up by the window's current letter, so the positions stay right if another
    // card size was chosen; value() throws on an unknown letter.
    const auto size = FindCardSizeClass(form_->CardSizeLetter()).value();
    return {size.width, size.height};
  }
  QPoint CardCentre(PileRef pile, int index) {
    // CardPosition gives the top left corner, so half a card is added each way. Index 0 is the
    // lowest card of a pile and CardCount - 1 the top one.
    const PilePoint at = CardPosition(T(), pile, index, Card().width(), Card().height());
    return {at.x + Card().width() / 2, at.y + Card().height() / 2};
  }
  // Sends the event straight to the table and returns when it has been handled. button is the one
  // that changed and held the ones still down, so a move has no button but the left one held, and
  // a release has none held.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* widget = form_->TableSurfaceWidget();
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
  // Press on the card, move the pointer there in a few steps, release.
  void Drag(QPoint from, QPoint to) {
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Quarter steps whose last one falls exactly on the target: from x 100 to x 300 the moves are
    // at 150, 200, 250 and 300.
    for (int k = 1; k <= 4; ++k) {
      Mouse(QEvent::MouseMove, from + (to - from) * k / 4, Qt::NoButton, Qt::LeftButton);
    }
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  // The column's top card dragged onto an empty free cell.
  void TopCardToFreeCell(int column, int cell) {
    const PileRef from{PileGroup::Tableau, column};
    const PileRef to{PileGroup::Reserve, cell};
    // In a helper this assertion leaves the helper alone; the calling test carries on and fails at
    // its own checks.
    ASSERT_TRUE(T().piles.Pile(to).empty());
    // An empty pile has no card to ask for, so the target is worked out from the pile's base.
    const PilePoint base = PileBase(T(), to);
    Drag(CardCentre(from, CardCount(T().piles.Pile(from)) - 1),
         {base.x + Card().width() / 2, base.y + Card().height() / 2});
  }
  std::vector<std::string> Piles() {
    // A copy of the piles in a fixed order of groups, so two snapshots are equal exactly when the
    // same cards lie in the same order everywhere.
    std::vector<std::string> piles;
    for (PileGroup group :
         {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
      for (const PileString& pile : T().piles.List(group)) piles.push_back(pile);
    }
    return piles;
  }
  bool Enabled(const char* command) { return form_->Action(command)->isEnabled(); }
  // The window shows the table picture and nothing else: no carried card left behind.
  bool SurfaceShowsTheTable() {
    const TableRenderer& renderer = *form_->Renderer();
    // Cuts the visible part out of the table picture, starting at the scroll offset. The format is
    // converted first because QImage treats pictures of different formats as unequal.
    const QImage shown = renderer.TableBuffer()
                             .copy(0, T().mainGame.Word(word::ScrollOffset),
                                   renderer.Surface().width(), renderer.Surface().height())
                             .convertToFormat(renderer.Surface().format());
    return shown == renderer.Surface();
  }
};

TEST_F(WindowPlayTest, DraggingACardMovesItAndUndoAndRedoTakeItBackAndForth) {
  ASSERT_TRUE(StartFreeCell());
  EXPECT_FALSE(Enabled("mnuUndo"));
  EXPECT_FALSE(Enabled("mnuRedo"));
  const std::vector<std::string> dealt = Piles();
  // A copy of the column before the move, since the pile itself is about to lose its last card.
  const PileString column = T().piles.TableauList[0];
  TopCardToFreeCell(0, 0);
  // Each card takes three characters in a pile string, so the last three are the top card: they
  // must appear in the cell and be gone from the column.
  EXPECT_EQ(T().piles.ReserveList[0], column.substr(column.size() - 3));
  EXPECT_EQ(T().piles.TableauList[0], column.substr(0, column.size() - 3));
  EXPECT_TRUE(SurfaceShowsTheTable());
  const std::vector<std::string> moved = Piles();
  EXPECT_TRUE(Enabled("mnuUndo"));
  EXPECT_FALSE(Enabled("mnuRedo"));

  form_->Action("mnuUndo")->trigger();
  EXPECT_EQ(Piles(), dealt);
  EXPECT_TRUE(SurfaceShowsTheTable());
  // There was a single step in the history, so one undo uses it up and turns it into the one that
  // can be redone.
  EXPECT_FALSE(Enabled("mnuUndo"));
  EXPECT_TRUE(Enabled("mnuRedo"));

  form_->Action("mnuRedo")->trigger();
  EXPECT_EQ(Piles(), moved);
  EXPECT_FALSE(Enabled("mnuRedo"));
  // A new move after an undo leaves nothing to redo.
  form_->Action("mnuUndo")->trigger();
  // Cell 0 can be the target again because the undo emptied it.
  TopCardToFreeCell(1, 0);
  EXPECT_FALSE(Enabled("mnuRedo"));
  EXPECT_TRUE(Enabled("mnuUndo"));
}

// In this deal an ace lies on top of a column, ready for autoplay to send up.
TEST_F(WindowPlayTest, ADropWhereNoPileTakesTheCardPutsItBackAndAutoplayPlaysWhenSwitchedOn) {
  ASSERT_TRUE(StartFreeCell());
  QAction* autoplay = form_->Action("mnuAutoplay");
  const std::vector<std::string> dealt = Piles();
  const PileRef column{PileGroup::Tableau, 2};
  const QPoint from = CardCentre(column, CardCount(T().piles.Pile(column)) - 1);
  // Far below every pile, then a press and release without motion.
  Drag(from, {from.x(), form_->TableSurfaceWidget()->height() - 5});
  EXPECT_EQ(Piles(), dealt);
  Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Piles(), dealt);
  EXPECT_TRUE(SurfaceShowsTheTable());
  // A drop that is refused and a click without motion leave no step in the history, so there is
  // nothing to undo.
  EXPECT_FALSE(Enabled("mnuUndo"));

  // Switched on, autoplay plays at once every card that may go up.
  const std::vector<std::string>& before = dealt;
  autoplay->trigger();
  EXPECT_TRUE(autoplay->isChecked());
  int foundationCards = 0;
  for (const PileString& pile : T().piles.FoundationList) foundationCards += CardCount(pile);
  // The fresh deal starts with empty foundations and the refused drag moved no card, so whatever
  // lies there now was sent up by autoplay.
  EXPECT_GT(foundationCards, 0);
  EXPECT_NE(Piles(), before);
  // Moves made by autoplay go into the history like those of the player.
  EXPECT_TRUE(Enabled("mnuUndo"));
  EXPECT_TRUE(SurfaceShowsTheTable());
}

TEST_F(WindowPlayTest, GoToBookmarkReturnsToTheMarkedPosition) {
  ASSERT_TRUE(StartFreeCell());
  EXPECT_FALSE(Enabled("mnuGotoBookmark"));
  TopCardToFreeCell(0, 0);
  ASSERT_TRUE(Enabled("mnuInsertBookmark"));
  // Marks the position after the first move, so the return has to stop there and not go back to
  // the deal.
  form_->Action("mnuInsertBookmark")->trigger();
  EXPECT_TRUE(Enabled("mnuGotoBookmark"));
  const std::vector<std::string> marked = Piles();
  // Each move uses its own cell, because the helper needs an empty one. Going to the bookmark then
  // takes back these two moves and keeps the first.
  TopCardToFreeCell(1, 1);
  TopCardToFreeCell(2, 2);
  ASSERT_NE(Piles(), marked);
  form_->Action("mnuGotoBookmark")->trigger();
  EXPECT_EQ(Piles(), marked);
  EXPECT_TRUE(SurfaceShowsTheTable());
  // A new deal forgets history and bookmark.
  form_->Action("mnuNewGame")->trigger();
  EXPECT_FALSE(Enabled("mnuUndo"));
  EXPECT_FALSE(Enabled("mnuGotoBookmark"));
}

TEST_F(WindowPlayTest, ThePointerShowsTheChosenCursorAtRestAndItsCarryingFormWhileCarrying) {
  // The choice of cursor is read at the start, so it has to be stored before.
  Profile().WriteString("Preference", "Cursor", "12");
  ASSERT_TRUE(StartFreeCell());
  const QWidget* table = form_->TableSurfaceWidget();
  const PileRef column{PileGroup::Tableau, 1};
  const QPoint from = CardCentre(column, CardCount(T().piles.Pile(column)) - 1);
  Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, from + QPoint(30, 40), Qt::NoButton, Qt::LeftButton);
  // Taken while the button is still held, as the release changes the cursor back.
  const QImage carrying = table->cursor().pixmap().toImage();
  Mouse(QEvent::MouseButtonRelease, from + QPoint(30, 40), Qt::LeftButton, Qt::NoButton);
  const QImage rest = table->cursor().pixmap().toImage();
  // A cursor with a standard shape has no pixmap, so a picture that is not null shows that one of
  // the program's own cursors is set.
  EXPECT_FALSE(carrying.isNull());
  EXPECT_FALSE(rest.isNull());
  EXPECT_NE(carrying, rest);
}

TEST_F(WindowPlayTest, TheTableMenuOpensOnTheClothButNotOverACard) {
  ASSERT_TRUE(StartFreeCell());
  QWidget* table = form_->TableSurfaceWidget();
  auto* menu = form_->findChild<QMenu*>("popTable");
  ASSERT_NE(menu, nullptr);
  auto contextMenuAt = [table](QPoint at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->mapToGlobal(at));
    QApplication::sendEvent(table, &event);
  };
  const PileRef column{PileGroup::Tableau, 0};
  // The card comes first: the menu has not been open yet, so finding it closed means that this
  // request was ignored.
  contextMenuAt(CardCentre(column, CardCount(T().piles.Pile(column)) - 1));
  EXPECT_FALSE(menu->isVisible());
  // Five pixels from the lower left corner there is cloth, well away from the dealt cards.
  contextMenuAt({5, table->height() - 5});
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
}

TEST_F(WindowPlayTest, ANewGameWaitsWhileCardsAreCarried) {
  ASSERT_TRUE(StartFreeCell());
  const std::vector<std::string> dealt = Piles();
  const PileRef column{PileGroup::Tableau, 3};
  const QPoint from = CardCentre(column, CardCount(T().piles.Pile(column)) - 1);
  Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  // The button stays down after this move, so the card is still being carried when the command
  // arrives.
  Mouse(QEvent::MouseMove, from + QPoint(0, 200), Qt::NoButton, Qt::LeftButton);
  form_->Action("mnuNewGame")->trigger();
  EXPECT_EQ(Deal(), "1234567890123");
  Mouse(QEvent::MouseButtonRelease, from + QPoint(0, 200), Qt::LeftButton, Qt::NoButton);
  // The card went back to its column and the deal is the same, so the command was dropped and not
  // carried out after the release.
  EXPECT_EQ(Piles(), dealt);
  form_->Action("mnuNewGame")->trigger();
  EXPECT_NE(Deal(), "1234567890123");
}

TEST_F(WindowPlayTest, AnAnimatedDealEndsWithTheWholeDealOnTheTable) {
  // Set before the start, because Start() otherwise stores "N" for the deal animation.
  animateDeal_ = true;
  Profile().WriteString("Preference", "Speed_Move_Card", "0");
  ASSERT_TRUE(StartFreeCell());
  EXPECT_EQ(CardsOnTable(), T().Param(gp::Cards));
  EXPECT_TRUE(SurfaceShowsTheTable());
  // The same deal drawn at once gives the same picture.
  const QImage animated = form_->Renderer()->Surface().copy();
  form_->PlayEngine().view.RedrawTable();
  EXPECT_EQ(form_->Renderer()->Surface(), animated);
}

TEST_F(WindowPlayTest, SpaceTurnsTheStockAsAPressOnItWould) {
  ASSERT_TRUE(StartKeptDeal(Klondike));
  const int stock = CardCount(T().piles.StockList[StockIndex]);
  // Taken from the game's own rules, so the test holds whether one card or several are turned at a
  // time.
  const int turned = T().Param(gp::StockTurnCount);
  ASSERT_GT(stock, 0);
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  // The key goes to the main window and not to the table surface, which is where the mouse events
  // of the other tests go.
  QApplication::sendEvent(form_.get(), &space);
  // With 24 cards in the stock and three turned at a time, 21 would remain and three would lie on
  // the waste.
  EXPECT_EQ(CardCount(T().piles.StockList[StockIndex]), stock - turned);
  EXPECT_EQ(CardCount(T().piles.StockList[WasteIndex]), turned);
  form_->Action("mnuUndo")->trigger();
  // One undo brings back the whole turn, however many cards it moved.
  EXPECT_EQ(CardCount(T().piles.StockList[StockIndex]), stock);
}

// ---- statistics and the kept game ----

class StatisticsWindowTest : public MainWindowTest {
 protected:
  static constexpr int Spider = 18;
  static constexpr int FreeCell = 6;
  // A step in the history stands for a move the player made.
  void MakeAMove() { form_->PlayEngine().history.RecordStep(T()); }
  // Reads the file again at each call, so the numbers are those on disk and not those the window
  // remembers.
  GameCounters Counters(int game) { return ReadGameCounters(DataFolder(), game, "Player 1"); }
  bool StartKeptFreeCell() {
    Profile().WriteString("Preference", "Game", std::to_string(FreeCell));
    return test::WriteSavedDeal(QUILLON_OUTPUT_DIR, DataFolder(), FreeCell, 1234567890123) &&
           Start();
  }
};

TEST_F(StatisticsWindowTest, GamesGivenUpAreRecordedAsLostAndUntouchedDealsAreNot) {
  // With resuming on, closing would keep the game for the next start, and the last checks expect
  // it to be given up.
  Profile().WriteString("Preference", "Resume_Game", "N");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / "STAT.DAT")) << "made at the first activation";
  form_->NewGameCommand();  // nothing played yet
  EXPECT_EQ(Counters(Spider).played, 0);
  // Adds a step without moving a card, which is enough for the deal to count as played when it is
  // given up.
  MakeAMove();
  // Has to be read before the next command, because the new deal starts with a score of its own.
  const long long score = std::atoll(T().Read(pos::Score).c_str());
  form_->NewGameCommand();
  // The seconds are copied from the result itself, since the time played is not predictable; the
  // other values must match exactly.
  EXPECT_EQ(Counters(Spider),
            (GameCounters{1, 0, -1, 0, 1, 0, Counters(Spider).totalSeconds, score}));
  MakeAMove();
  choice_ = ChosenGame{0, GameName(T().mainGame, 0)};
  form_->OpenGameCommand();
  // Opening another game gives up the Spider game in progress, which is its second loss; the newly
  // opened game has nothing recorded yet.
  EXPECT_EQ(Counters(Spider).played, 2);
  EXPECT_EQ(Counters(0).played, 0);
  MakeAMove();
  Close();
  EXPECT_EQ(Counters(0).played, 1) << "closing gives the game up";
  EXPECT_EQ(Counters(0).won, 0);
}

TEST_F(StatisticsWindowTest, DisabledStatisticsRecordNothing) {
  Profile().WriteEntries(
      {{"Preference", "Disable_Statistics", "Y"}, {"Preference", "Resume_Game", "N"}});
  ASSERT_TRUE(Start());
  // The same step that makes a game count in the test above, so the zero below is due to the
  // setting.
  MakeAMove();
  form_->NewGameCommand();
  EXPECT_EQ(Counters(Spider).played, 0);
}

TEST_F(StatisticsWindowTest, TheDialogShowsTheFilesAndResetsThem) {
  ASSERT_TRUE(Start());
  QAction* command = form_->Action("mnuStatistics");
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->isEnabled());
  EXPECT_FALSE(command->icon().isNull()) << "the toolbar shows its picture";
  EXPECT_NE(form_->ToolBar()->widgetForAction(command), nullptr);

  RecordingMessageSink messages;
  StatisticsFiles files(DataFolder(), messages);
  FinishedGame game;
  game.game = Spider;
  game.player = "Player 1";
  // Three Spider games as won, score and seconds. The loss in the middle breaks the streak, so "1
  // won" counts the last game alone.
  for (const auto& [won, score, seconds] :
       {std::tuple{true, 900, 600}, std::tuple{false, -50, 100}, std::tuple{true, 700, 450}}) {
    game.won = won;
    game.score = score;
    game.seconds = seconds;
    ASSERT_TRUE(files.RecordGameEnd(game, true));
  }
  // The other fields still hold the last round, so game 0 gets one win; in total that makes four
  // games with three won, or 75.0%.
  game.game = 0;
  ASSERT_TRUE(files.RecordGameEnd(game, true));

  // The last member is the question callback, which notes the text and says yes, so both resets go
  // through.
  StatisticsDialogSetup setup{
      DataFolder(), &files, &T().mainGame, Spider, "Player 1", [this](const std::string& q) {
        questions_.push_back(q);
        return true;
      }};
  TfrmStatistics dialog(form_.get(), setup);
  const auto text = [&dialog](const char* name) {
    return dialog.findChild<QLabel*>(QString::fromLatin1(name))->text();
  };
  EXPECT_EQ(text("lblPlayed"), "3");
  EXPECT_EQ(text("lblWon"), "2");
  EXPECT_EQ(text("lblLost"), "1");
  EXPECT_EQ(text("lblWinRate"), "66.7%");
  EXPECT_EQ(text("lblStreak"), "1 won");
  EXPECT_EQ(text("lblBestScore"), "900");
  // The shorter of the two wins, 450 seconds; the lost game was over after 100 but does not count
  // as a best time.
  EXPECT_EQ(text("lblBestTime"), "0:07:30");
  // Lost games count here: 600 + 100 + 450 = 1150 seconds, which is 19 minutes and 10 seconds.
  EXPECT_EQ(text("lblTotalTime"), "0:19:10");
  auto* scores = dialog.findChild<QTableWidget*>("tblHiScores");
  ASSERT_EQ(scores->rowCount(), 3);
  EXPECT_EQ(scores->item(0, 1)->text(), "900");
  // The list runs from the highest score down and includes lost games, so -50 is in the last of
  // three rows.
  EXPECT_EQ(scores->item(2, 1)->text(), "-50");
  auto* games = dialog.findChild<QTableWidget*>("tblGames");
  ASSERT_EQ(games->rowCount(), 2);
  // Sorted by games played, Spider with 3 comes before game 0 with 1, whatever order the rows had
  // at first.
  games->sortItems(1, Qt::DescendingOrder);
  EXPECT_EQ(games->item(0, 0)->text().toStdString(), GameName(T().mainGame, Spider));
  EXPECT_EQ(games->item(0, 1)->text(), "3");
  EXPECT_EQ(text("lblAllGames"), "4 games played, 3 won (75.0%)");

  dialog.findChild<QPushButton*>("btnResetGame")->click();
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0],
            "Reset the statistics of " + GameName(T().mainGame, Spider) + " for Player 1?");
  EXPECT_EQ(text("lblPlayed"), "0");
  // A game without recorded results has no row, so the table shrinks from two rows to the one of
  // game 0.
  EXPECT_EQ(games->rowCount(), 1);
  dialog.findChild<QPushButton*>("btnResetAll")->click();
  EXPECT_EQ(games->rowCount(), 0);
  // With no games there is nothing to divide by, so a dash takes the place of the percentage.
  EXPECT_EQ(text("lblAllGames"), "0 games played, 0 won (-)");
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(StatisticsWindowTest, ClosingKeepsTheGameAndTheNextStartResumesItAsItWas) {
  ASSERT_TRUE(StartKeptFreeCell());
  // A few moves that the history keeps, one of them taken back, and a bookmark.
  Engine& engine = form_->PlayEngine();
  MakeAMove();
  MakeAMove();
  engine.history.InsertBookmark();
  MakeAMove();
  Undo(engine);
  // A score set by hand, which the restored window can have got from the saved file alone.
  T().Write(pos::Score, "35");
  // The whole game as text, taken before the close. The same second argument is used for both
  // texts, so a difference between them comes from the game itself.
  const std::string before = SavedGameText(engine, 0);
  // The clock shows whole seconds, so more than one must pass before a restored time can differ
  // from 0:00:00.
  std::this_thread::sleep_for(1100ms);
  Close();
  EXPECT_EQ(Counters(FreeCell).played, 0) << "a kept game is not counted yet";
  ASSERT_TRUE(std::filesystem::exists(DataFolder() / std::string(SavedGameFile)));

  ASSERT_TRUE(Start());
  EXPECT_EQ(SavedGameText(form_->PlayEngine(), 0), before);
  EXPECT_EQ(form_->ScoreLabel()->text(), "35");
  EXPECT_NE(form_->TimeLabel()->text(), "0:00:00") << "the clock goes on from where it stopped";
  EXPECT_TRUE(T().stateFlags.IsSet(ClockRunning));
  // The third step was taken back before the close, so it must still be there to be redone.
  EXPECT_TRUE(form_->Action("mnuRedo")->isEnabled());
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / std::string(SavedGameFile)))
      << "the game is on the table now";
  // It counts once, when it ends.
  form_->NewGameCommand();
  EXPECT_EQ(Counters(FreeCell).played, 1);
  // The deal kept this time has no steps, so after it is resumed and given up the count stays at
  // 1.
  Close();
  ASSERT_TRUE(Start());
  form_->NewGameCommand();
  EXPECT_EQ(Counters(FreeCell).played, 1) << "an untouched deal resumed and given up is no game";
}

TEST_F(StatisticsWindowTest, ASavedGameThatCannotBeReadIsSetAsideForAFreshDeal) {
  std::filesystem::create_directories(DataFolder());
  {
    // The inner block closes the file, so its contents are on disk before the window reads it.
    std::ofstream garbage(DataFolder() / std::string(SavedGameFile), std::ios::binary);
    // The text begins like a saved game and then breaks off in the params line with bytes that are
    // not text, so reading fails partway through.
    garbage << "Quillon saved game 1\ngame 6\nparams 1 2 \x01\xff";
  }
  test::ModalBoxAnswerer answerer;
  ASSERT_TRUE(Start());
  ASSERT_EQ(answerer.texts.size(), 1);
  EXPECT_TRUE(answerer.texts[0].startsWith("The game in progress could not be restored: "))
      << answerer.texts[0].toStdString();
  // Renamed rather than deleted: the contents are kept, and the next start does not come across
  // the same file again.
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / (std::string(SavedGameFile) + ".bad")));
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / std::string(SavedGameFile)));
  EXPECT_TRUE(T().stateFlags.IsSet(GameInProgress));
  // The broken file names game 6, yet Spider is dealt, so nothing read before the failure was
  // carried over.
  EXPECT_EQ(std::atoi(T().Read(pos::GameNumber).c_str()), Spider) << "the configured game is dealt";
}

}  // namespace
}  // namespace quillon
