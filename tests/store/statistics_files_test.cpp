// The statistics files as a finished game, a reset, a rename and a deletion leave them.
#include "store/statistics_files.h"

#include "core/text.h"
#include "store/internet_counters.h"
#include "store/keyed_lines.h"
#include "store/statistics_reader.h"
#include "tests/store/scratch_folder.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Builds a finished game that varies only in what the tests care about. The fixed parts show up in
// later checks: month 6 and day 11 give "0611" in the log and the date bytes of the progress file.
FinishedGame Game(int number, const std::string& player, bool won, long long score,
                  long long seconds) {
  FinishedGame game;
  game.game = number;
  game.player = player;
  game.won = won;
  game.score = score;
  game.seconds = seconds;
  game.moves = 42;
  game.dealNumber = "0000000012345";
  game.year = 2024;
  game.month = 6;
  game.day = 11;
  game.hour = 20;
  game.minute = 15;
  game.second = 30;
  return game;
}

// Each test works through one StatisticsFiles object on the scratch folder, and reads the results
// back either as raw text or through the reader functions. The raw checks pin the layout byte by
// byte, and the reader checks pin the meaning.
class StatisticsFilesTest : public testing::ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    // The callback is fixed at 3, so whatever the object takes from it is the same on every run.
    // The base set-up comes first because the object is built on the folder.
    files_.emplace(folder_, messages_, [] { return 3; });
  }
  std::vector<std::string> FileLines(std::string_view name) const {
    return SplitLines(Get(Path(std::string(name))));
  }
  // A failed ASSERT in here leaves only this helper, so the calling test carries on with its next
  // line.
  void Record(const FinishedGame& game) { ASSERT_TRUE(files_->RecordGameEnd(game, true)); }

  // Declared before files_, which is handed this sink, so that it is destroyed after it.
  RecordingMessageSink messages_;
  std::optional<StatisticsFiles> files_;
};

TEST_F(StatisticsFilesTest, EnsureCreatesEachMissingFileWithItsVersion) {
  // This file already exists with a section of its own, so the call must leave it byte for byte as
  // it is while the missing files are created around it.
  Put(Path("STAT_SCR.DAT"), "[Version]\r\nVersion=0300\r\n[0018]\r\nkept\r\n");
  files_->EnsureStatisticsFiles("Ada");
  EXPECT_EQ(Get(Path("STAT.DAT")), "[Version]\r\nVersion=0300\r\n");
  EXPECT_EQ(Get(Path("Series_scr.dat")), "[Version]\r\nVersion=0300\r\n");
  // The version key in this file is VOvS, where the other files use Version.
  EXPECT_EQ(Get(Path("Stat_glo.dat")), "[Version]\r\nVOvS=0300\r\n");
  EXPECT_EQ(Get(Path("STAT_SCR.DAT")), "[Version]\r\nVersion=0300\r\n[0018]\r\nkept\r\n");
  EXPECT_EQ(Get(Path("Stat_prg_Ada.dat")), "");
  EXPECT_THAT(messages_.messages, IsEmpty());
}

TEST_F(StatisticsFilesTest, EveryGameEndUpdatesCountersStreaksLogScoresAndTotals) {
  // played won streak longest-won longest-lost best-seconds total-seconds best-score
  const struct {
    bool won;
    long long score, seconds;
    // The state expected after this game, carried on from the row before. A loss turns the streak
    // negative and a win restarts it at 1. Best seconds moves on wins only, so the 50-second
    // losses leave it at 200. Best score starts from the first game, even at -30, rather than from
    // zero. Total seconds counts every game: 100 + 300 + 200 + 50 + 50 = 700.
    GameCounters after;
  } games[] = {
      {false, -30, 100, {1, 0, -1, 0, 1, 0, 100, -30}},
      {true, 208, 300, {2, 1, 1, 1, 1, 300, 400, 208}},
      {true, 100, 200, {3, 2, 2, 2, 1, 200, 600, 208}},
      {false, 5, 50, {4, 2, -1, 2, 1, 200, 650, 208}},
      {false, 5, 50, {5, 2, -2, 2, 2, 200, 700, 208}},
  };
  for (const auto& g : games) {
    Record(Game(18, "Ada", g.won, g.score, g.seconds));
    EXPECT_EQ(ReadGameCounters(folder_, 18, "Ada"), g.after);
  }
  // The first six numbers are six characters wide and the last two twelve. A minus sign takes one
  // of those places, so a streak of -2 is written -00002. A blank line stands between sections.
  EXPECT_THAT(
      FileLines("STAT.DAT"),
      ElementsAre("[Version]", "Version=0300", "", "[0018]",
                  "Ada=000005 000002 -00002 000002 000002 000200 000000000700 000000000208"));

  const auto log = FileLines("Stat_log.dat");
  // One line per game, in the order played, so log[1] is the won game with 208 points and log[0]
  // the lost game before it.
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[1].substr(2, 4), "0611");
  EXPECT_EQ(log[1].substr(25, 4), "0018");
  EXPECT_EQ(log[1].substr(81, 30), PadRight("Ada", 30));
  EXPECT_EQ(log[1].substr(112, 3), "Won");
  EXPECT_NE(log[0].substr(112, 3), "Won");
  EXPECT_EQ(ReadLogLine(log[1]).seconds, 300);
  EXPECT_EQ(ReadLogLine(log[1]).score, 208);

  const auto scores = ReadHiScores(folder_, 18);
  // Five games are still below the limit of ten, so each is kept, sorted from highest to lowest:
  // 208, 100, 5, 5, -30.
  ASSERT_EQ(scores.size(), 5u);
  EXPECT_EQ(scores[0].score, 208);
  EXPECT_EQ(scores[1].score, 100);
  EXPECT_EQ(scores[4].score, -30);
  EXPECT_EQ(scores[0].player, "Ada");
  for (const std::string& line : FileLines("STAT_SCR.DAT")) {
    // Score lines begin with a zero-filled rank; headers, the version line and blank lines do not,
    // and are skipped.
    if (!line.starts_with('0')) continue;
    // 89 characters of padded text plus the closing " x" make 91.
    EXPECT_EQ(line.size(), 91u) << line;
    EXPECT_EQ(line.substr(38, 3), "Ada");
    EXPECT_TRUE(line.ends_with(" x"));
  }

  // These totals belong to the player, not to one game number.
  EXPECT_EQ(ReadKeyValue(Path("Stat_glo.dat"), "Ada", "Played"), "5");
  EXPECT_EQ(ReadKeyValue(Path("Stat_glo.dat"), "Ada", "Won"), "2");
  // Four bytes per game in the progress file: game halves, month, day with the result.
  const std::string progress = Get(Path("Stat_prg_Ada.dat"));
  ASSERT_EQ(progress.size(), 20u);
  // The second record, bytes 4 to 7. The game number is split into hundreds and remainder, 18
  // giving 0 and 18, and 33 is added to each half and to the month. The day carries the result: 11
  // + 100 for a win, 11 + 50 for a loss.
  EXPECT_EQ(progress.substr(4, 4),
            std::string({char(0 + 33), char(18 + 33), char(6 + 33), char(11 + 100)}));
  EXPECT_EQ(progress[3], char(11 + 50));
  EXPECT_THAT(messages_.messages, IsEmpty());
  // The journal must not outlive an operation that completed, or the next start would take it for
  // one cut short.
  EXPECT_FALSE(std::filesystem::exists(Path("Stat_jnl.dat")));
}

TEST_F(StatisticsFilesTest, OnlyTheTenBestScoresOfAGameAreKept) {
  // Scores run from 0 to 110 in rising order, with Ada on the odd turns. The last two games push
  // out 0 and 10, which leaves 20 as the lowest, Ada's 110 first and Bob's 100 second.
  for (int i = 0; i < 12; ++i) Record(Game(7, i % 2 ? "Ada" : "Bob", false, i * 10, 60));
  const auto scores = ReadHiScores(folder_, 7);
  ASSERT_EQ(scores.size(), 10u);
  EXPECT_EQ(scores.front().score, 110);
  EXPECT_EQ(scores.back().score, 20);
  EXPECT_EQ(scores.front().player, "Ada");
  EXPECT_EQ(scores[1].player, "Bob");
}

TEST_F(StatisticsFilesTest, PlayersWhoseNamesBeginAlikeKeepTheirOwnLines) {
  Record(Game(18, "Ann", true, 10, 60));
  // "Ann" is the beginning of "Anna", so a search that matched only the start of a line would mix
  // up their counters. The rename below has the same trap.
  Record(Game(18, "Anna", false, 20, 60));
  Record(Game(18, "Ann", true, 30, 60));
  EXPECT_EQ(ReadGameCounters(folder_, 18, "Ann").played, 2);
  EXPECT_EQ(ReadGameCounters(folder_, 18, "Anna").played, 1);
  ASSERT_TRUE(files_->RenamePlayerInFiles("Ann", "Zed"));
  EXPECT_EQ(ReadGameCounters(folder_, 18, "Zed").played, 2);
  EXPECT_EQ(ReadGameCounters(folder_, 18, "Anna").played, 1);
  // A player without a line reads as zero counters, which shows that the old name is gone.
  EXPECT_EQ(ReadGameCounters(folder_, 18, "Ann").played, 0);
}

TEST_F(StatisticsFilesTest, APlayerNameThatWouldReadAsAHeaderOrMoveTheValueHarmsNoOtherCounters) {
  // Called directly because the result is not part of the check. What matters is that a name
  // shaped like the header of game 22 does not disturb the real section 22 or the other players in
  // section 18.
  files_->RecordGameEnd(Game(18, "[0022]", true, 50, 30), true);
  Record(Game(22, "Bob", true, 100, 60));
  Record(Game(18, "Ada", false, 10, 40));
  Record(Game(22, "Bob", false, 10, 40));
  EXPECT_EQ(ReadGameCounters(folder_, 22, "Bob").played, 2);
  EXPECT_EQ(ReadGameCounters(folder_, 18, "Ada").played, 1);
  EXPECT_THAT(FileLines("STAT.DAT"), ::testing::Contains("[0022]"));
  // A key starting like this would be taken for a section header when the file is read again.
  for (const std::string& line : FileLines("STAT.DAT"))
    EXPECT_FALSE(line.starts_with("[0022]=")) << line;
  const std::string counters = Get(Path("STAT.DAT"));
  // A rename to either name is refused before anything is written: brackets read as a header, and
  // an equals sign would end the key early, so that "a=b" became key "a". The comparison with the
  // saved text confirms that nothing changed.
  for (const std::string name : {"[0022]", "a=b"})
    EXPECT_FALSE(files_->RenamePlayerInFiles("Ada", name)) << name;
  EXPECT_EQ(Get(Path("STAT.DAT")), counters);
}

TEST_F(StatisticsFilesTest, ARenameCarriesThroughEveryFile) {
  Record(Game(18, "Player 2", true, 10, 60));
  Record(Game(3, "Player 2", false, 5, 60));
  Record(Game(18, "Bob", true, 99, 60));
  // The trailing blanks in the old name are ignored: the lines stored for "Player 2" are still
  // found.
  ASSERT_TRUE(files_->RenamePlayerInFiles("Player 2  ", "Ada Lovelace"));
  EXPECT_EQ(ReadGameCounters(folder_, 18, "Ada Lovelace").won, 1);
  EXPECT_EQ(ReadGameCounters(folder_, 3, "Ada Lovelace").played, 1);
  EXPECT_EQ(ReadGameCounters(folder_, 18, "Bob").won, 1);
  EXPECT_THAT(Get(Path("Stat_glo.dat")), HasSubstr("[Ada Lovelace]\r\n"));
  EXPECT_THAT(Get(Path("Stat_uni.dat")), HasSubstr("[Ada Lovelace]\r\n"));
  for (const std::string& name :
       {"Stat_glo.dat", "Stat_uni.dat", "Stat_log.dat", "STAT_SCR.DAT", "STAT.DAT"}) {
    EXPECT_THAT(Get(Path(name)), ::testing::Not(HasSubstr("Player 2"))) << name;
  }
  int renamed = 0;
  for (const std::string& line : FileLines("Stat_log.dat")) {
    renamed += ReadLogLine(line).player == "Ada Lovelace";
  }
  EXPECT_EQ(renamed, 2);
  // Bob's 99 ranks first in game 18, so the renamed player's 10 is at index 1.
  EXPECT_EQ(ReadHiScores(folder_, 18)[1].player, "Ada Lovelace");
  EXPECT_TRUE(std::filesystem::exists(Path("Stat_prg_Ada Lovelace.dat")));
  EXPECT_FALSE(std::filesystem::exists(Path("Stat_prg_Player 2.dat")));
  // The internet record must still pass its own check under the new name; one that failed it would
  // come back empty.
  const auto internet = files_->ReadInternetGame(18, "Ada Lovelace");
  ASSERT_TRUE(internet);
  EXPECT_EQ(internet->wins, 1);

  // A name kept as it was touches no file.
  const auto times = [this] {
    std::vector<std::filesystem::file_time_type> t;
    for (const std::string& name : Names())
      t.push_back(std::filesystem::last_write_time(Path(name)));
    return t;
  };
  const auto names = Names();
  const auto before = times();
  // Without its trailing blank the new name equals the old one. The call still reports success,
  // but neither the set of files nor any write time may change.
  ASSERT_TRUE(files_->RenamePlayerInFiles("Bob", "Bob "));
  EXPECT_EQ(Names(), names);
  EXPECT_EQ(times(), before);
}

TEST_F(StatisticsFilesTest, DeletingAPlayerRemovesHimFromEveryFileAndLeavesTheOthers) {
  Record(Game(18, "Ada", true, 10, 60));
  Record(Game(18, "Bob", true, 20, 60));
  Record(Game(5, "Ada", false, 1, 60));
  ASSERT_TRUE(files_->DeletePlayerFromFiles("Ada"));
  for (const std::string& name :
       {"Stat_glo.dat", "Stat_uni.dat", "Stat_log.dat", "STAT_SCR.DAT", "STAT.DAT"}) {
    EXPECT_THAT(Get(Path(name)), ::testing::Not(HasSubstr("Ada"))) << name;
    // Guards against a deletion that passes the check above by emptying the file.
    EXPECT_THAT(Get(Path(name)), HasSubstr("Bob")) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(Path("Stat_prg_Ada.dat")));
  EXPECT_EQ(ReadGameCounters(folder_, 18, "Bob").won, 1);
  EXPECT_EQ(ReadHiScores(folder_, 18).front().score, 20);
  EXPECT_EQ(ReadHiScores(folder_, 18).size(), 1u);
}

TEST_F(StatisticsFilesTest, TheFourResetsClearTheirScopeOnly) {
  const struct {
    int game;
    std::string player;
    // With neither flag, only this player's line for this game is cleared. allGames widens that to
    // all games of the player, allPlayers to all players of the game, and both together to
    // everything.
    bool allGames, allPlayers;
    // played afterwards: Ada 18, Ada 5, Bob 18, Bob 5; and log lines left
    std::array<long long, 4> played;
    std::size_t logLines;
  } cases[] = {
      {18, "Ada", false, false, {0, 1, 1, 1}, 3},
      {18, "Ada", true, false, {0, 0, 1, 1}, 2},
      {18, "Ada", false, true, {0, 1, 0, 1}, 2},
      {18, "Ada", true, true, {0, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty folder with four games, one for each pairing of player and
    // game, so the expected numbers don't depend on the case before.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directory(folder_);
    for (const char* player : {"Ada", "Bob"}) {
      for (int game : {18, 5}) Record(Game(game, player, true, 10, 60));
    }
    ASSERT_TRUE(files_->ResetStatistics(c.game, c.player, c.allGames, c.allPlayers));
    const std::array<long long, 4> played{
        ReadGameCounters(folder_, 18, "Ada").played, ReadGameCounters(folder_, 5, "Ada").played,
        ReadGameCounters(folder_, 18, "Bob").played, ReadGameCounters(folder_, 5, "Bob").played};
    EXPECT_EQ(played, c.played) << c.allGames << c.allPlayers;
    // Clearing the last line may leave no log file at all, which counts here as zero lines.
    const auto log = std::filesystem::exists(Path("Stat_log.dat")) ? FileLines("Stat_log.dat")
                                                                   : std::vector<std::string>{};
    EXPECT_EQ(log.size(), c.logLines);
    // Even a full reset keeps the version header at the top.
    const auto stat = FileLines("STAT.DAT");
    ASSERT_GE(stat.size(), 2u);
    EXPECT_EQ(stat[0], "[Version]");
    EXPECT_EQ(stat[1], "Version=0300");
    const auto ada = files_->ReadInternetGame(18, "Ada");
    ASSERT_TRUE(ada);
    // Game 18 of Ada is in the scope of all four cases, so her internet wins are zero each time,
    // and the record still reads as valid.
    EXPECT_EQ(ada->wins, 0);
    // Bob's total must equal the sum of his remaining games: 2, 2, 1 and 0 over the four cases. A
    // missing entry counts as 0.
    EXPECT_EQ(ReadKeyValue(Path("Stat_glo.dat"), "Bob", "Played").value_or("0"),
              std::to_string(c.played[2] + c.played[3]));
  }
  EXPECT_THAT(messages_.messages, IsEmpty());
}

TEST_F(StatisticsFilesTest, ResetLinesKeepTheResetValue) {
  Record(Game(18, "Ada", true, 10, 60));
  ASSERT_TRUE(files_->ResetStatistics(18, "Ada", false, false));
  // The line stays in place with zeros at the usual widths instead of being removed.
  EXPECT_EQ(ReadKeyValue(Path("STAT.DAT"), "0018", "Ada"),
            "000000 000000 000000 000000 000000 000000 000000000000 000000000000");
}

TEST_F(StatisticsFilesTest, InternetCountersReadBackAndNoticeAnyChangedCharacter) {
  // A player who was never counted gets a valid record of zeros, without a message. An empty
  // result is kept for records that fail their check.
  const auto fresh = files_->ReadInternetGame(18, "Ada");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->wins, 0);
  EXPECT_EQ(fresh->losses, 0);
  EXPECT_THAT(messages_.messages, IsEmpty());
  // The last argument is the result: two calls with true and one with false give 2 wins and 1
  // loss.
  ASSERT_TRUE(files_->CountInternetGame(18, "Ada", false, true));
  ASSERT_TRUE(files_->CountInternetGame(18, "Ada", false, true));
  ASSERT_TRUE(files_->CountInternetGame(18, "Ada", false, false));
  const auto counted = files_->ReadInternetGame(18, "Ada");
  ASSERT_TRUE(counted);
  EXPECT_EQ(counted->wins, 2);
  EXPECT_EQ(counted->losses, 1);
  EXPECT_FALSE(files_->CountInternetGame(8000, "Ada", false, true)) << "only games 0 to 7999";

  const std::string kept = Get(Path("Stat_uni.dat"));
  const std::string stored = *ReadKeyValue(Path("Stat_uni.dat"), "Ada", "GW-0018");
  ASSERT_EQ(stored.size(), 30u);
  // Raises each of the 30 characters by one in turn, so no position can be altered unnoticed,
  // whether it holds a count or not.
  for (std::size_t at = 0; at < stored.size(); ++at) {
    std::string changed = stored;
    changed[at] = static_cast<char>(changed[at] + 1);
    // Starts from the intact copy, because the read in the previous pass removed the file.
    std::string text = kept;
    text.replace(text.find(stored), stored.size(), changed);
    Put(Path("Stat_uni.dat"), text);
    messages_.messages.clear();
    EXPECT_FALSE(files_->ReadInternetGame(18, "Ada")) << "character " << at;
    EXPECT_THAT(messages_.messages, ElementsAre(std::string(InternetCorruptMessage)));
    EXPECT_FALSE(std::filesystem::exists(Path("Stat_uni.dat")));
  }
  // Counting starts again from zero.
  ASSERT_TRUE(files_->CountInternetGame(18, "Ada", false, true));
  EXPECT_EQ(files_->ReadInternetGame(18, "Ada")->wins, 1);
}

TEST_F(StatisticsFilesTest, TheScoreFileIsUpgradedOnceToItsCurrentLayout) {
  // An older version number with one line that is too short and one of 120 characters. The upgrade
  // pads the first and cuts the second to 89 characters, then adds " x" to both.
  Put(Path("STAT_SCR.DAT"),
      "[Version]\r\nVersion=0200\r\n[0018]\r\n001=short\r\n" + std::string(120, '0') + "\r\n");
  ASSERT_TRUE(files_->UpgradeScoreFile());
  const auto lines = FileLines("STAT_SCR.DAT");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "[Version]");
  EXPECT_EQ(lines[1], "Version=0300");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "[0018]");
  EXPECT_EQ(lines[4], PadRight("001=short", 89) + " x");
  EXPECT_EQ(lines[5], std::string(89, '0') + " x");
  const std::string upgraded = Get(Path("STAT_SCR.DAT"));
  // The version now reads 0300, so a second call has nothing to do and must not add another " x".
  EXPECT_FALSE(files_->UpgradeScoreFile());
  EXPECT_EQ(Get(Path("STAT_SCR.DAT")), upgraded);
}

TEST_F(StatisticsFilesTest, TheProgressFileIsBuiltFromTheLog) {
  Record(Game(18, "Ada", true, 10, 60));
  Record(Game(1234, "Bob", false, 10, 60));
  Record(Game(1234, "Ada", false, 10, 60));
  // Drops the file that recording wrote, so that the content checked below can only come from the
  // log. Bob's game lies between Ada's two and must be left out; 1234 splits into 12 and 34.
  std::filesystem::remove(Path("Stat_prg_Ada.dat"));
  ASSERT_TRUE(files_->BuildProgressFile("Ada"));
  EXPECT_EQ(Get(Path("Stat_prg_Ada.dat")),
            std::string({char(33), char(18 + 33), char(6 + 33), char(11 + 100), char(12 + 33),
                         char(34 + 33), char(6 + 33), char(11 + 50)}));
}

TEST_F(StatisticsFilesTest, SeriesFilesAreFoundAndTheStaleSeriesFileGoes) {
  Put(Path("Series_e01.dat"), "x");
  // A Series_e file does not count as present, and the same call deletes it.
  EXPECT_FALSE(files_->SeriesFilesPresent(true).present);
  EXPECT_FALSE(std::filesystem::exists(Path("Series_e01.dat")));
  Put(Path("Stat_e07.dat"), "x");
  Put(Path("Stat_e03.dat"), "x");
  const SeriesFiles found = files_->SeriesFilesPresent(true);
  EXPECT_TRUE(found.present);
  // The lower number is picked although the file numbered 07 was written first.
  EXPECT_EQ(found.picked, Path("Stat_e03.dat"));
}

TEST_F(StatisticsFilesTest, AnOperationCutShortIsFinishedOnceAtTheNextStart) {
  Record(Game(18, "Ada", true, 10, 60));
  const std::string before = Get(Path("STAT.DAT"));
  const std::string logBefore = Get(Path("Stat_log.dat"));
  // The second game's journal was written and the log appended, then the program stopped.
  files_->RecordGameEnd(Game(18, "Ada", false, 10, 60), true);
  const std::string log = Get(Path("Stat_log.dat"));
  // The append step carries the length of the log before the write, so a partly written line can
  // be replaced instead of followed by a second copy. The value step holds the finished value
  // rather than an increment, so repeating it does no harm. Going through text and back also
  // checks the journal format.
  const auto steps = ParseJournal(JournalText(
      {{JournalStep::Kind::Append,
        {"Stat_log.dat", std::to_string(logBefore.size()), log.substr(logBefore.size())}},
       {JournalStep::Kind::SetValue,
        {"STAT.DAT", "0018", "Ada", *ReadKeyValue(Path("STAT.DAT"), "0018", "Ada")}}}));
  ASSERT_TRUE(steps);
  Put(Path("Stat_jnl.dat"), JournalText(*steps));
  Put(Path("STAT.DAT"), before);
  // Together with the journal and the old counters, this puts the folder in the state of a program
  // stopped halfway through the append.
  Put(Path("Stat_log.dat"), log.substr(0, logBefore.size() + 40));  // half a line
  EXPECT_TRUE(files_->FinishInterruptedOperation());
  EXPECT_EQ(Get(Path("Stat_log.dat")), log);
  EXPECT_EQ(ReadGameCounters(folder_, 18, "Ada").played, 2);
  // A second start must not replay the steps, since the first one removed the journal.
  EXPECT_FALSE(files_->FinishInterruptedOperation()) << "the journal is gone";
  EXPECT_EQ(Get(Path("Stat_log.dat")), log);
}

TEST_F(StatisticsFilesTest, DamagedFilesAreReadWithoutHarmAndRepairedWhereTheyAreWritten) {
  // The length of 8 is given explicitly because the text begins with a null character, which would
  // otherwise end it at once.
  const std::string garbage =
      std::string("\0\xff[\x01=\r\r\n", 8) + std::string(200000, 'z') + "\n[0018\n=\n";
  const struct {
    std::string name;
    std::string content;
  } damaged[] = {
      {"truncated", "[Version]\r\nVersion=0300\r\n[0018]\r\nAda=000003 0000"},
      {"garbage", garbage},
      {"duplicate sections",
       "[0018]\r\nAda=000001 000001 000001 000001 000000 000010 000000000010 000000000005\r\n"
       "[0018]\r\nAda=000009 000009 000009 000009 000000 000010 000000000010 000000000005\r\n"},
      {"wrong widths", "[0018]\r\nAda=1 1 1 1 0 10 10 5\r\n"},
      {"missing version", "[0018]\r\n"},
  };
  for (const auto& d : damaged) {
    for (const char* file : {"STAT.DAT", "Stat_log.dat", "STAT_SCR.DAT", "Stat_glo.dat",
                             "Stat_uni.dat", "Stat_jnl.dat"}) {
      // The journal gets the same damaged content, so the next start has to discard a journal it
      // can't use.
      Put(Path(file), d.content);
    }
    messages_.messages.clear();
    (void)ReadGameCounters(folder_, 18, "Ada");
    (void)ReadPlayedGames(folder_, "Ada");
    (void)ReadHiScores(folder_, 18);
    files_->FinishInterruptedOperation();
    EXPECT_FALSE(std::filesystem::exists(Path("Stat_jnl.dat"))) << d.name;
    ASSERT_TRUE(files_->RecordGameEnd(Game(18, "Ada", true, 10, 60), true)) << d.name;
    const GameCounters after = ReadGameCounters(folder_, 18, "Ada");
    // At least 1 rather than exactly 1, because some contents hold a readable earlier count that
    // the new game adds to.
    EXPECT_GE(after.played, 1) << d.name;
    EXPECT_EQ(ReadHiScores(folder_, 18).front().score, 10) << d.name;
    EXPECT_TRUE(files_->ResetStatistics(18, "Ada", true, false)) << d.name;
    EXPECT_TRUE(files_->RenamePlayerInFiles("Ada", "Eve")) << d.name;
    // The reset cleared all of Ada's games before the rename, so Eve takes over zeros.
    EXPECT_EQ(ReadGameCounters(folder_, 18, "Eve").played, 0) << d.name;
  }
  // What can be read is kept: the first of two sections, numbers of any width.
  Put(Path("STAT.DAT"), "[0018]\r\nAda=1 1 1 1 0 10 10 5\r\n");
  EXPECT_EQ(ReadGameCounters(folder_, 18, "Ada"), (GameCounters{1, 1, 1, 1, 0, 10, 10, 5}));
  Put(Path("STAT.DAT"), "[0018]\r\nAda=oops\r\n");
  messages_.messages.clear();
  Record(Game(18, "Ada", true, 10, 60));
  // A value that can't be read is reported once, and counting then starts afresh, so the game just
  // recorded is the first.
  EXPECT_THAT(messages_.messages, ElementsAre(HasSubstr("could not be read")));
  EXPECT_EQ(ReadGameCounters(folder_, 18, "Ada").played, 1);
}

}  // namespace
}  // namespace quillon
