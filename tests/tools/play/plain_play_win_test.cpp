// Klondike, Canfield and Spider with one suit won through the player's commands for fixed
// deals, played by the plain player: every drag, click and double-click goes through the
// pointer handlers, and the release that finishes the game ends it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/game_results.h"
#include "plain_player.h"

namespace quillon::test {
namespace {

constexpr int CanfieldGame = 10;
constexpr int SpiderOneSuitGame = 16;

TEST(ScriptedPlayWin, GamesAreWonThroughThePointer) {
  struct Case {
    int game;
    long long deal;
    PlainPlayer::Building building;
  };
  const std::vector<Case> cases = {
      {KlondikeGame, 174, PlainPlayer::Building::AlternateColours},
      {CanfieldGame, 1, PlainPlayer::Building::AlternateColours},
      {SpiderOneSuitGame, 19, PlainPlayer::Building::AnySuit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("game " + std::to_string(c.game) + " deal " + std::to_string(c.deal));
    const auto session = StartGame(c.game, c.deal);
    RecordingGameResults results;
    session->engine.results = &results;
    EXPECT_TRUE(PlainPlayer(*session, c.building).PlayOut()) << session->Dump();
    std::ostringstream out;
    ASSERT_FALSE(session->Run("dump", out).has_value());
    EXPECT_NE(out.str().find("won=1\n"), std::string::npos) << out.str();
    ASSERT_EQ(results.games.size(), 1u);
    EXPECT_TRUE(results.games[0].won);
    EXPECT_EQ(results.games[0].gameNumber, c.game);
    EXPECT_FALSE(session->table.stateFlags.IsSet(GameInProgress));
  }
}

}  // namespace
}  // namespace quillon::test
