// The caption and the question before a game is abandoned.
#include "app/game_commands.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

namespace quillon {
namespace {

TEST(CaptionText, ShowsProgramVersionAndGameName) {
  Table table;
  // The caption takes the game's name from the table, so writing another name there is enough to
  // change it.
  table.Write(pos::GameName, "Spider");
  EXPECT_EQ(CaptionText(table), "Quillon 2004 5.20  [Spider]");
  // A name of 60 characters is cut to its first 50, and the closing bracket still follows the cut
  // name.
  table.Write(pos::GameName, std::string(60, 'x'));
  EXPECT_EQ(CaptionText(table), "Quillon 2004 5.20  [" + std::string(50, 'x') + "]");
}

// One row of the table. The flags and the setting go into the Table, answer is what the question
// callback returns, and the two expect fields are the outcome.
struct QuitCase {
  const char* name;
  bool winAnimation;
  const char* confirmSetting;
  bool inProgress;
  bool endCheckPending;
  bool answer;
  bool expectAsked;
  bool expectResult;
};

class ConfirmQuitGameCases : public ::testing::TestWithParam<QuitCase> {};

// GoogleTest finds this by argument type and prints the row's name when a case fails.
void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.name; }

// GoogleTest builds test names from this, so each row needs its own name of letters and digits.
std::string CaseName(const ::testing::TestParamInfo<QuitCase>& param) { return param.param.name; }

TEST_P(ConfirmQuitGameCases, AsksOnlyWhenAGameInProgressWouldBeLost) {
  const QuitCase& c = GetParam();
  Table table;
  table.stateFlags.Set(WinAnimationRunning, c.winAnimation ? 1 : 0);
  table.stateFlags.Set(GameInProgress, c.inProgress ? 1 : 0);
  table.stateFlags.Set(EndCheckPending, c.endCheckPending ? 1 : 0);
  table.Write(pos::ConfirmQuitGame, c.confirmSetting);
  // A list rather than a flag, so asking twice fails as well.
  std::vector<std::string> asked;
  const bool result = ConfirmQuitGame(table, [&](const std::string& q) {
    asked.push_back(q);
    return c.answer;
  });
  EXPECT_EQ(result, c.expectResult);
  // Stops here on a wrong count, before asked[0] could read an empty list.
  ASSERT_EQ(asked.size(), c.expectAsked ? 1u : 0u);
  if (c.expectAsked) {
    EXPECT_EQ(asked[0], "Quit this game?");
  }
}

// Where no question is expected, answer is the opposite of expectResult, so a result taken from
// the callback by mistake would show.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfirmQuitGameCases,
    ::testing::Values(QuitCase{"WinAnimationRefuses", true, "Y", true, false, true, false, false},
                      QuitCase{"SettingNNeverAsks", false, "N", true, false, false, false, true},
                      QuitCase{"InProgressOk", false, "Y", true, false, true, true, true},
                      QuitCase{"InProgressCancel", false, "Y", true, false, false, true, false},
                      QuitCase{"EndCheckPendingDoesNotAsk", false, "Y", true, true, false, false,
                               true},
                      QuitCase{"NoGameDoesNotAsk", false, "Y", false, false, false, false, true}),
    CaseName);

TEST(ConfirmQuitGame, AsksTheCallersQuestion) {
  Table table;
  // Both this setting and the flag below are needed to reach the question; the third argument then
  // replaces its default text.
  table.Write(pos::ConfirmQuitGame, "Y");
  table.stateFlags.Set(GameInProgress, 1);
  std::string asked;
  ConfirmQuitGame(
      table,
      [&](const std::string& q) {
        asked = q;
        return true;
      },
      "Start again?");
  EXPECT_EQ(asked, "Start again?");
}

}  // namespace
}  // namespace quillon
