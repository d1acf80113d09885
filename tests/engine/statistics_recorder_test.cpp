// Games ended through the engine land in the statistics files: won, lost, abandoned; a deal
// left untouched and any game while statistics are disabled leave the files as they were.
#include "engine/statistics_recorder.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/game_end.h"
#include "play_fixture.h"
#include "store/keyed_lines.h"
#include "store/replacement_file.h"
#include "store/statistics_reader.h"

namespace quillon::test {
namespace {

class StatisticsRecorderTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillon-recorder-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    files_.emplace(folder_, messages_);
    recorder_.emplace(
        engine, *files_, [this] { return seconds_; },
        [] {
          std::tm t{};
          t.tm_year = 124, t.tm_mon = 5, t.tm_mday = 11, t.tm_hour = 20, t.tm_min = 5;
          return t;
        });
    engine.results = &*recorder_;
    table.Write(pos::GameNumber, "0016");
    table.Write(pos::PlayerName, "Ada");
    table.Write(pos::DealNumber, "0000000004242");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A game in progress with `moves` moves made, ended with the result.
  void Play(int moves, bool won, int score, long long seconds) {
    table.stateFlags.Set(GameInProgress, 1);
    engine.history.Clear();
    for (int i = 0; i < moves; ++i) engine.history.RecordStep(table);
    table.Write(pos::Score, std::to_string(score));
    table.stateFlags.Set(EndCheckPending, won ? 1 : 0);
    seconds_ = seconds;
    EndGame(engine);
  }
  std::vector<std::string> Log() {
    std::string content;
    ReadWholeFile(folder_ / "Stat_log.dat", content);
    return SplitLines(content);
  }

  std::filesystem::path folder_;
  RecordingMessageSink messages_;
  std::optional<StatisticsFiles> files_;
  std::optional<StatisticsRecorder> recorder_;
  long long seconds_ = 0;
};

TEST_F(StatisticsRecorderTest, WonLostAndAbandonedGamesAreRecorded) {
  Play(12, true, 208, 95);
  Play(3, false, -40, 30);  // abandoned for a new deal
  const GameCounters counters = ReadGameCounters(folder_, 16, "Ada");
  EXPECT_EQ(counters, (GameCounters{2, 1, -1, 1, 1, 95, 125, 208}));
  const auto log = Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0],
            "  0611 2024-06-11 20:05  0016 0000000004242 0000208 0000095 00012                "
            "Ada                            Won ");
  EXPECT_EQ(ReadLogLine(log[1]).score, -40);
  EXPECT_FALSE(ReadLogLine(log[1]).won);
  const auto scores = ReadHiScores(folder_, 16);
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0], (ScoreEntry{208, "2024-06-11 20:05:00", 95, "Ada", "0000000004242", 12}));
  const auto internet = files_->ReadInternetGame(16, "Ada");
  ASSERT_TRUE(internet);
  EXPECT_EQ(internet->wins, 1);
  EXPECT_EQ(internet->losses, 1);
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(StatisticsRecorderTest, UntouchedDealsAndDisabledStatisticsAreNotCounted) {
  Play(0, false, -52, 10);
  EXPECT_EQ(ReadGameCounters(folder_, 16, "Ada").played, 0);
  // Undone back to the deal is still a game played.
  table.stateFlags.Set(GameInProgress, 1);
  engine.history.Clear();
  engine.history.RecordStep(table);
  engine.history.Undo(table);
  EndGame(engine);
  EXPECT_EQ(ReadGameCounters(folder_, 16, "Ada").played, 1);
  table.mainGame.SetWord(word::StatisticsDisabled, 1);
  Play(5, true, 100, 10);
  EXPECT_EQ(ReadGameCounters(folder_, 16, "Ada").played, 1);
  EXPECT_EQ(Log().size(), 1u);
}

}  // namespace
}  // namespace quillon::test
