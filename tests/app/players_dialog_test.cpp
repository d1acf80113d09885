// The players dialogs on the offscreen platform: adding, renaming, deleting and selecting,
// every refusal with its message, and what is carried into the statistics files.
#include "ui/frm_players.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <deque>

#include "core/text.h"
#include "store/players.h"

namespace quillon {
namespace {

class RecordingPlayerFiles : public PlayerFilesUpdater {
 public:
  bool RenamePlayer(const std::string& oldName, const std::string& newName,
                    const std::function<void(const std::string&)>& progress) override {
    progress("1");
    renamed.emplace_back(oldName, newName);
    return true;
  }
  bool DeletePlayer(const std::string& name) override {
    deleted.push_back(name);
    return true;
  }
  std::vector<std::pair<std::string, std::string>> renamed;
  std::vector<std::string> deleted;
};

class PlayersDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WritePlayers(profile_, {"Anna", "Bert", "Player 2"});
    table_.Write(pos::PlayerName, "Bert");
    PlayersServices services;
    services.table = &table_;
    services.profile = &profile_;
    services.messages = &messages_;
    services.files = &files_;
    services.confirmQuitGame = [this](const std::string& q) {
      questions_.push_back(q);
      return answer_;
    };
    services.warnOkCancel = services.confirmQuitGame;
    services.endGame = [this] { ++gamesEnded_; };
    services.askName = [this](const std::string& caption,
                              const std::string& start) -> std::optional<std::string> {
      asked_.emplace_back(caption, start);
      if (typed_.empty()) return std::nullopt;
      std::optional<std::string> name = typed_.front();
      typed_.pop_front();
      return name;
    };
    dialog_ = std::make_unique<TfrmPlayers>(services);
    dialog_->Open();
  }
  bool Enabled(const char* button) { return dialog_->Button(button)->isEnabled(); }

  QTemporaryDir data_;
  ProfileFile profile_{data_.filePath("Cfg.dat").toStdString()};
  Table table_;
  RecordingMessageSink messages_;
  RecordingPlayerFiles files_;
  std::unique_ptr<TfrmPlayers> dialog_;
  std::vector<std::string> questions_;
  bool answer_ = true;
  int gamesEnded_ = 0;
  std::deque<std::optional<std::string>> typed_;
  std::vector<std::pair<std::string, std::string>> asked_;
};

TEST_F(PlayersDialogTest, ANewNameIsAskedAgainAfterEachRefusalWithTheTextKept) {
  EXPECT_EQ(dialog_->Names(), (std::vector<std::string>{"Anna", "Bert", "Player 2"}));
  typed_ = {"", "Zoe/1", "Anna  ", "Zoe"};
  QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
  QApplication::sendEvent(dialog_->List(), &insert);
  EXPECT_EQ(messages_.messages,
            (std::vector<std::string>{
                "Please enter at least 1 character.",
                "A Player name cannot contain any of the following characters: \\ / : * ? \" < > |",
                "This player name already exists."}));
  ASSERT_EQ(asked_.size(), 4u);
  EXPECT_EQ(asked_[0], (std::pair<std::string, std::string>{"Add a player", ""}));
  EXPECT_EQ(asked_[2].second, "Zoe/1");  // the text typed comes back
  EXPECT_EQ(dialog_->Names(), (std::vector<std::string>{"Anna", "Bert", "Player 2", "Zoe"}));
  EXPECT_EQ(dialog_->List()->currentItem()->text(), "Zoe");
  EXPECT_EQ(ReadPlayers(profile_), dialog_->Names());
}

TEST_F(PlayersDialogTest, RenamingCarriesTheNameIntoTheFilesUnlessItIsUnchanged) {
  dialog_->SelectName("Player 2");
  typed_ = {"Player 2"};
  dialog_->EditPlayer();
  EXPECT_TRUE(files_.renamed.empty());
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_EQ(asked_.back(), (std::pair<std::string, std::string>{"Edit a player", "Player 2"}));
  // The current player renamed: the list is sorted again and he stays current under his new name.
  dialog_->SelectName("Bert");
  typed_ = {"Anna", "Aaron"};
  dialog_->EditPlayer();
  EXPECT_EQ(messages_.messages,
            (std::vector<std::string>{"This player name already exists.", "Player renamed."}));
  EXPECT_EQ(files_.renamed, (std::vector<std::pair<std::string, std::string>>{{"Bert", "Aaron"}}));
  EXPECT_EQ(dialog_->Names(), (std::vector<std::string>{"Aaron", "Anna", "Player 2"}));
  EXPECT_EQ(dialog_->List()->currentItem()->text(), "Aaron");
  EXPECT_EQ(TrimRightBlanks(table_.Read(pos::PlayerName)), "Aaron");
  EXPECT_FALSE(Enabled("tbDelete"));
  EXPECT_TRUE(dialog_->SelectPlayer());
  EXPECT_TRUE(questions_.empty());  // the same player, under another name
  EXPECT_EQ(profile_.ReadString("Preference", "UserDefault", ""), "Aaron");
}

TEST_F(PlayersDialogTest, TheCurrentPlayerCannotBeDeletedAndAnotherIsDeletedAfterTheWarning) {
  EXPECT_FALSE(Enabled("tbDelete"));
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(dialog_->List(), &del);
  EXPECT_EQ(messages_.messages,
            std::vector<std::string>{"It is impossible to delete the selected player."});
  dialog_->SelectName("Player 2");
  EXPECT_TRUE(Enabled("tbDelete"));
  answer_ = false;
  dialog_->DeletePlayer();
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0],
            "Are you sure you want to delete the selected player?\rNote: the statistics for this "
            "player will also be "
            "deleted.");
  EXPECT_TRUE(files_.deleted.empty());
  answer_ = true;
  dialog_->DeletePlayer();
  EXPECT_EQ(files_.deleted, std::vector<std::string>{"Player 2"});
  EXPECT_EQ(dialog_->Names(), (std::vector<std::string>{"Anna", "Bert"}));
  EXPECT_EQ(dialog_->List()->currentItem()->text(), "Anna");
  EXPECT_EQ(ReadPlayers(profile_), dialog_->Names());
}

TEST_F(PlayersDialogTest, SelectingAnotherPlayerAsksEndsTheGameAndMakesHimCurrent) {
  dialog_->List()->setCurrentItem(nullptr);
  EXPECT_FALSE(Enabled("tbEdit"));
  EXPECT_FALSE(dialog_->SelectButton()->isEnabled());
  EXPECT_FALSE(dialog_->SelectPlayer());
  EXPECT_EQ(messages_.messages, std::vector<std::string>{"Select a player."});
  dialog_->SelectName("Anna");
  answer_ = false;
  EXPECT_FALSE(dialog_->SelectPlayer());
  EXPECT_EQ(questions_, std::vector<std::string>{"Start a new game for player Anna?"});
  EXPECT_EQ(gamesEnded_, 0);
  table_.Write(pos::PlayerCounterA, "0042");
  answer_ = true;
  EXPECT_TRUE(dialog_->SelectPlayer());
  EXPECT_EQ(gamesEnded_, 1);
  EXPECT_TRUE(dialog_->PlayerChanged());
  EXPECT_EQ(TrimRightBlanks(table_.Read(pos::PlayerName)), "Anna");
  EXPECT_EQ(table_.Read(pos::PlayerCounterA), "0000");
  EXPECT_EQ(profile_.ReadString("Preference", "UserDefault", ""), "Anna");
}

TEST_F(PlayersDialogTest, ABadNameInTheListMustBeRenamedBeforeTheDialogCloses) {
  WritePlayers(profile_, {"Anna", "Bert", "C:D"});
  dialog_->Open();
  typed_ = {"C-D"};
  EXPECT_FALSE(dialog_->CloseOtherwise());
  ASSERT_FALSE(messages_.messages.empty());
  EXPECT_EQ(messages_.messages[0],
            "A Player name cannot contain any of the following characters: \\ / : * ? \" < > "
            "|\rPlease rename the "
            "Player name:  C:D");
  EXPECT_EQ(asked_.back(), (std::pair<std::string, std::string>{"Edit a player", "C:D"}));
  EXPECT_EQ(files_.renamed, (std::vector<std::pair<std::string, std::string>>{{"C:D", "C-D"}}));
  EXPECT_TRUE(dialog_->CloseOtherwise());
  // Closing without Select keeps the player who was current.
  EXPECT_EQ(TrimRightBlanks(table_.Read(pos::PlayerName)), "Bert");
}

TEST_F(PlayersDialogTest, TheStartUpCheckRunsOnceAndAsksOnlyForABadName) {
  EXPECT_FALSE(PlayerNamesNeedTheDialog(profile_));
  EXPECT_EQ(profile_.ReadString("Parameters", "Players_Names_V01", ""), "Y");
  WritePlayers(profile_, {"A|B"});
  EXPECT_FALSE(PlayerNamesNeedTheDialog(profile_));  // checked once already
  profile_.WriteString("Parameters", "Players_Names_V01", "N");
  EXPECT_TRUE(PlayerNamesNeedTheDialog(profile_));
}

TEST(PlayerNameField, TakesAtMostThirtyBytes) {
  TfrmPlayers2 dialog;
  QLineEdit* field = dialog.NameField();
  field->setText(QString());
  QTest::keyClicks(field, QStringLiteral("aaaaaaaaaaaaaaaaaaaa"));
  for (int i = 0; i < 9; ++i) field->insert(QString::fromUtf8("é"));  // two bytes each
  EXPECT_EQ(field->text().toUtf8().size(), 30);
  EXPECT_EQ(field->text().size(), 25);
}

}  // namespace
}  // namespace quillon
