// FreeCell won through the player's commands: the shared solver finds the moves for a fixed
// deal, and each becomes a drag (to a column or a cell) or a double-click (to a foundation),
// played as presses, motions and releases through the pointer handlers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/game_results.h"
#include "freecell_commands.h"
#include "play_session.h"

namespace quillon::test {
namespace {

constexpr long long FreeCellDeal = 197975;
constexpr int FreeCellWinningScore = 208;

TEST(ScriptedPlayWin, FreeCellIsWonThroughThePointer) {
  const auto session = StartGame(FreeCellGame, FreeCellDeal);
  const auto path = SolveFreeCell(session->table);
  ASSERT_TRUE(path.has_value()) << "no win found for deal " << FreeCellDeal;
  RecordingGameResults results;
  session->engine.results = &results;
  for (const ModelMove& move : *path) {
    const std::string command = CommandFor(session->table, move);
    ASSERT_FALSE(command.empty()) << "card " << move.card << " is not in play";
    Play(*session, command);
    const bool arrived =
        move.to.group == PileGroup::Foundation
            ? LiesIn(LocateCard(session->table, move.card), PileGroup::Foundation)
            : PileOfCard(session->table, move.card) == PileRef{move.to.group, move.to.index};
    ASSERT_TRUE(arrived) << command << " did not move card " << move.card;
  }
  std::ostringstream out;
  ASSERT_FALSE(session->Run("dump", out).has_value());
  EXPECT_NE(out.str().find("score=" + std::to_string(FreeCellWinningScore) + "\n"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("won=1\n"), std::string::npos) << out.str();
  // The release that finished the game ended it.
  ASSERT_EQ(results.games.size(), 1u);
  EXPECT_TRUE(results.games[0].won);
  EXPECT_FALSE(session->table.stateFlags.IsSet(GameInProgress));
}

}  // namespace
}  // namespace quillon::test
