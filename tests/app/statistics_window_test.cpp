// The statistics as the window keeps and shows them: a game given up for a new deal, another
// game or at close is recorded; the Statistics dialog shows the files and resets them.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <fstream>
#include <thread>

#include "app/frm_main.h"
#include "engine/history_commands.h"
#include "engine/saved_game.h"
#include "modal_box_answerer.h"
#include "saved_deal.h"
#include "games/game_catalogue.h"
#include "platform/event_wait.h"
#include "store/statistics_reader.h"
#include "ui/statistics_dialog.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;
constexpr int Spider = 18;
constexpr int FreeCell = 6;

class StatisticsWindowTest : public ::testing::Test {
 protected:
  std::filesystem::path DataFolder() const { return dataDir_.path().toStdString() + "/"; }
  bool Start() {
    table_ = std::make_unique<Table>();
    ProfileFile profile(DataFolder() / "Cfg.dat");
    profile.WriteString("Preference", "Deal_Animation", "N");
    for (const auto& [key, value] : settings_) profile.WriteString("Preference", key, value);
    MainWindowSetup setup;
    setup.program = ProgramFolder::At(QUILLON_OUTPUT_DIR);
    setup.dataFolder = DataFolder();
    setup.ask = [this](const std::string& question) {
      questions_.push_back(question);
      return true;
    };
    setup.chooseGame = [this](const TMainGame&, int) { return choice_; };
    form_ = std::make_unique<TfrmMain>(*table_, setup);
    if (!form_->Initialise()) return false;
    form_->RestoreAndShow();
    platform::WaitWithMessages([this] { return form_->FirstTableDrawn(); }, 20s);
    return form_->FirstTableDrawn();
  }
  void Close() {
    form_->close();
    form_.reset();
  }
  // A step in the history stands for a move the player made.
  void MakeAMove() { form_->PlayEngine().history.RecordStep(*table_); }
  GameCounters Counters(int game) { return ReadGameCounters(DataFolder(), game, "Player 1"); }
  bool StartKeptFreeCell() {
    ProfileFile(DataFolder() / "Cfg.dat").WriteString("Preference", "Game", std::to_string(FreeCell));
    return test::WriteSavedDeal(QUILLON_OUTPUT_DIR, DataFolder(), FreeCell, 1234567890123) && Start();
  }

  QTemporaryDir dataDir_;
  std::unique_ptr<Table> table_;
  std::unique_ptr<TfrmMain> form_;
  std::vector<std::string> questions_;
  std::optional<ChosenGame> choice_;
  std::vector<std::pair<std::string, std::string>> settings_;
};

TEST_F(StatisticsWindowTest, GamesGivenUpAreRecordedAsLostAndUntouchedDealsAreNot) {
  settings_ = {{"Resume_Game", "N"}};
  ASSERT_TRUE(Start());
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / "STAT.DAT")) << "made at the first activation";
  form_->NewGameCommand();  // nothing played yet
  EXPECT_EQ(Counters(Spider).played, 0);
  MakeAMove();
  const long long score = std::atoll(table_->Read(pos::Score).c_str());
  form_->NewGameCommand();
  EXPECT_EQ(Counters(Spider), (GameCounters{1, 0, -1, 0, 1, 0, Counters(Spider).totalSeconds, score}));
  MakeAMove();
  choice_ = ChosenGame{0, GameName(table_->mainGame, 0)};
  form_->OpenGameCommand();
  EXPECT_EQ(Counters(Spider).played, 2);
  EXPECT_EQ(Counters(0).played, 0);
  MakeAMove();
  Close();
  EXPECT_EQ(Counters(0).played, 1) << "closing gives the game up";
  EXPECT_EQ(Counters(0).won, 0);
}

TEST_F(StatisticsWindowTest, DisabledStatisticsRecordNothing) {
  settings_ = {{"Disable_Statistics", "Y"}, {"Resume_Game", "N"}};
  ASSERT_TRUE(Start());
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
  for (const auto& [won, score, seconds] : {std::tuple{true, 900, 600}, std::tuple{false, -50, 100}, std::tuple{true, 700, 450}}) {
    game.won = won;
    game.score = score;
    game.seconds = seconds;
    ASSERT_TRUE(files.RecordGameEnd(game, true));
  }
  game.game = 0;
  ASSERT_TRUE(files.RecordGameEnd(game, true));

  StatisticsDialogSetup setup{DataFolder(), &files, &table_->mainGame, Spider, "Player 1",
                              [this](const std::string& q) {
                                questions_.push_back(q);
                                return true;
                              }};
  TfrmStatistics dialog(form_.get(), setup);
  const auto text = [&dialog](const char* name) { return dialog.findChild<QLabel*>(QString::fromLatin1(name))->text(); };
  EXPECT_EQ(text("lblPlayed"), "3");
  EXPECT_EQ(text("lblWon"), "2");
  EXPECT_EQ(text("lblLost"), "1");
  EXPECT_EQ(text("lblWinRate"), "66.7%");
  EXPECT_EQ(text("lblStreak"), "1 won");
  EXPECT_EQ(text("lblBestScore"), "900");
  EXPECT_EQ(text("lblBestTime"), "0:07:30");
  EXPECT_EQ(text("lblTotalTime"), "0:19:10");
  auto* scores = dialog.findChild<QTableWidget*>("tblHiScores");
  ASSERT_EQ(scores->rowCount(), 3);
  EXPECT_EQ(scores->item(0, 1)->text(), "900");
  EXPECT_EQ(scores->item(2, 1)->text(), "-50");
  auto* games = dialog.findChild<QTableWidget*>("tblGames");
  ASSERT_EQ(games->rowCount(), 2);
  games->sortItems(1, Qt::DescendingOrder);
  EXPECT_EQ(games->item(0, 0)->text().toStdString(), GameName(table_->mainGame, Spider));
  EXPECT_EQ(games->item(0, 1)->text(), "3");
  EXPECT_EQ(text("lblAllGames"), "4 games played, 3 won (75.0%)");

  dialog.findChild<QPushButton*>("btnResetGame")->click();
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0], "Reset the statistics of " + GameName(table_->mainGame, Spider) + " for Player 1?");
  EXPECT_EQ(text("lblPlayed"), "0");
  EXPECT_EQ(games->rowCount(), 1);
  dialog.findChild<QPushButton*>("btnResetAll")->click();
  EXPECT_EQ(games->rowCount(), 0);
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
  table_->Write(pos::Score, "35");
  const std::string before = SavedGameText(engine, 0);
  std::this_thread::sleep_for(1100ms);
  Close();
  EXPECT_EQ(Counters(FreeCell).played, 0) << "a kept game is not counted yet";
  ASSERT_TRUE(std::filesystem::exists(DataFolder() / std::string(SavedGameFile)));

  ASSERT_TRUE(Start());
  EXPECT_EQ(SavedGameText(form_->PlayEngine(), 0), before);
  EXPECT_EQ(form_->ScoreLabel()->text(), "35");
  EXPECT_NE(form_->TimeLabel()->text(), "0:00:00") << "the clock goes on from where it stopped";
  EXPECT_TRUE(table_->stateFlags.IsSet(ClockRunning));
  EXPECT_TRUE(form_->Action("mnuRedo")->isEnabled());
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / std::string(SavedGameFile))) << "the game is on the table now";
  // It counts once, when it ends.
  form_->NewGameCommand();
  EXPECT_EQ(Counters(FreeCell).played, 1);
  Close();
  ASSERT_TRUE(Start());
  form_->NewGameCommand();
  EXPECT_EQ(Counters(FreeCell).played, 1) << "an untouched deal resumed and given up is no game";
}

TEST_F(StatisticsWindowTest, ASavedGameThatCannotBeReadIsSetAsideForAFreshDeal) {
  std::filesystem::create_directories(DataFolder());
  {
    std::ofstream garbage(DataFolder() / std::string(SavedGameFile), std::ios::binary);
    garbage << "Quillon saved game 1\ngame 6\nparams 1 2 \x01\xff";
  }
  test::ModalBoxAnswerer answerer;
  ASSERT_TRUE(Start());
  ASSERT_EQ(answerer.texts.size(), 1);
  EXPECT_TRUE(answerer.texts[0].startsWith("The game in progress could not be restored: ")) << answerer.texts[0].toStdString();
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / (std::string(SavedGameFile) + ".bad")));
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / std::string(SavedGameFile)));
  EXPECT_TRUE(table_->stateFlags.IsSet(GameInProgress));
  EXPECT_EQ(std::atoi(table_->Read(pos::GameNumber).c_str()), Spider) << "the configured game is dealt";
}

}  // namespace
}  // namespace quillon
