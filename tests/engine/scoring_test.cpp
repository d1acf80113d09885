// The score, the win test and the end of a game.
#include "engine/scoring.h"
#include "engine/game_end.h"
#include "play_fixture.h"

namespace quillon::test {
namespace {

TEST_F(PlayTest, StandardScore) {
  struct Case {
    int cards;
    int startScheme;
    int bonus;
    int penalty;
    int onFoundations;
    int inSecondWaste;
    int expected;
  };
  const Case cases[] = {
      {52, 0, 0, 0, 0, 0, -52}, {52, 0, 0, 0, 52, 0, 208}, {104, 1, 0, 0, 0, 0, -64},
      {52, 1, 0, 0, 0, 0, -32}, {52, 2, 0, 0, 1, 0, -23},  {52, 3, 2, 1, 0, 2, 15},
  };
  for (const Case& c : cases) {
    table.piles.Clear();
    table.SetParam(gp::Cards, c.cards);
    table.SetParam(gp::StrippedDeck, c.startScheme);
    table.SetParam(gp::ScoringSwitch, c.bonus);
    table.SetParam(gp::Jokers, c.penalty);
    for (int k = 0; k < c.onFoundations; ++k) {
      AppendCard(table, Foundation(k % 4), k + 1, FaceUp);
    }
    for (int k = 0; k < c.inSecondWaste; ++k) {
      AppendCard(table, {PileGroup::Stock, SecondWasteIndex}, 100 + k, FaceUp);
    }
    EXPECT_EQ(StandardScore(table), c.expected) << c.cards << " " << c.startScheme;
  }
  table.Write(pos::ScoringCode, "02");
  EXPECT_EQ(StandardScore(table), 0) << "other scoring systems score nothing";
}

TEST_F(PlayTest, AGameIsWonWhenOnlyTheFoundationsHoldCards) {
  struct Case {
    PileRef pile;
    const char* content;
    bool won;
  };
  const Case cases[] = {
      {Foundation(0), "001", true},
      {Stock(), "001", false},
      {Waste(), "001", false},
      {Column(3), "001", false},
      {Column(3), "000000", true},
      {Reserve(1), "001", false},
      {{PileGroup::Stock, SecondWasteIndex}, "001", true},
      {Column(5), "001", true},  // not a column of this game
  };
  for (const Case& c : cases) {
    table.piles.Clear();
    table.piles.Pile(c.pile) = c.content;
    EXPECT_EQ(IsGameWon(table), c.won) << PileName(c.pile);
  }
}

TEST_F(PlayTest, EndGameReportsTheResultOnce) {
  RecordingGameResults results;
  engine.results = &results;
  table.Write(pos::GameNumber, "0016");
  table.Write(pos::PlayerName, "Ada");
  table.Write(pos::SoundsGameWon, "Y");
  table.stateFlags.Set(EndCheckPending, 1);
  table.stateFlags.Set(ClockRunning, 1);
  EXPECT_TRUE(EndGame(engine));
  ASSERT_EQ(results.games.size(), 1u);
  EXPECT_EQ(results.games[0].gameNumber, 16);
  EXPECT_EQ(results.games[0].player, "Ada");
  EXPECT_TRUE(results.games[0].won);
  EXPECT_FALSE(table.stateFlags.IsSet(GameInProgress));
  EXPECT_FALSE(table.stateFlags.IsSet(ClockRunning));
  EXPECT_TRUE(table.stateFlags.IsSet(StopAutoplay));
  EXPECT_EQ(view.sounds.back(), "Won");
  EXPECT_FALSE(EndGame(engine)) << "no game in progress any more";
  EXPECT_EQ(results.games.size(), 1u);
}

TEST_F(PlayTest, AnAbandonedGameCountsAsLost) {
  RecordingGameResults results;
  engine.results = &results;
  EXPECT_FALSE(EndGame(engine));
  ASSERT_EQ(results.games.size(), 1u);
  EXPECT_FALSE(results.games[0].won);
  // A game with a winning score is judged by the score alone.
  table.stateFlags.Set(GameInProgress, 1);
  table.SetParam(gp::WonFoundationCards, 100);
  table.Write(pos::Score, "120");
  EXPECT_TRUE(EndGame(engine));
}

}  // namespace
}  // namespace quillon::test
