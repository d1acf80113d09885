// The player's command line and script lines: what it accepts, what it refuses and how.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/card_location.h"
#include "play_session.h"
#include "tools/deal/deal_tool.h"

namespace quillon::test {
namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Hands the script to the tool as its input stream, so the arguments need no --script, and
// captures both output streams as text.
Outcome RunPlayer(const std::vector<std::string>& args, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunPlayTool(args, in, out, err);
  return {status, out.str(), err.str()};
}

// A complete command line that is accepted, so that in the tests using it the script alone decides
// the outcome.
std::vector<std::string> FreeCellArgs() {
  return {"--catalogue", QUILLON_GAMES_DAT, "--game", "6", "--deal", "197975"};
}

// Two kinds of refusal are told apart by status: ExitUsage for a command line that is malformed,
// ExitFailure for a well-formed one whose game, catalogue or script cannot be had.
TEST(PlayDriver, CommandLinesThatAreRefused) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  const std::string dat = QUILLON_GAMES_DAT;
  const std::vector<Case> cases = {
      {{}, ExitUsage, "usage:"},
      {{"--catalogue", dat, "--game", "6"}, ExitUsage, "usage:"},
      {{"--catalogue", dat, "--game", "six", "--deal", "1"}, ExitUsage, "usage:"},
      {{"--catalogue", dat, "--game", "6", "--deal", "-4"}, ExitUsage, "usage:"},
      {{"--catalogue", dat, "--game", "6", "--deal", "12345678901234"}, ExitUsage, "usage:"},
      {{"--catalogue", dat, "--game", "6", "--game", "6", "--deal", "1"}, ExitUsage, "usage:"},
      {{"--catalogue", dat, "--game", "6", "--deal", "1", "--fast"}, ExitUsage, "usage:"},
      {{"--catalogue", dat, "--game", "6", "--deal", "1", "--script"}, ExitUsage, "usage:"},
      {{"--catalogue", dat, "--game", "7999", "--deal", "1"}, ExitFailure, "not in the catalogue"},
      {{"--catalogue", "/nonexistent/GAMES.DAT", "--game", "6", "--deal", "1"},
       ExitFailure,
       "quillon-play: "},
      {{"--catalogue", dat, "--game", "6", "--deal", "1", "--script", "/nonexistent/script"},
       ExitFailure,
       "cannot read the script"},
      // A device would give lines for ever.
      {{"--catalogue", dat, "--game", "6", "--deal", "1", "--script", "/dev/zero"},
       ExitFailure,
       "cannot read the script"},
  };
  for (const Case& c : cases) {
    // The script offers a dump, so the empty output checked below shows that nothing was played.
    const Outcome o = RunPlayer(c.args, "dump\n");
    EXPECT_EQ(o.status, c.status) << c.message;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "");
  }
}

TEST(PlayDriver, AnOverlongLineStopsTheScript) {
  const Outcome o = RunPlayer(FreeCellArgs(), "dump\n" + std::string(100000, 'x') + "\ndump\n");
  EXPECT_EQ(o.status, ExitUsage);
  EXPECT_NE(o.err.find("line 2: longer than 4096 characters"), std::string::npos) << o.err;
  // Commands are not echoed: a dump shows up only through its table lines and its score.
  EXPECT_EQ(o.out.find("dump"), std::string::npos);
  EXPECT_NE(o.out.find("score="), std::string::npos) << "the first line was played";
  // The first and the last "score=" are at the same place, so exactly one dump was printed.
  EXPECT_EQ(o.out.find("score="), o.out.rfind("score=")) << "the line after it was not";
}

TEST(PlayDriver, IllegalScriptLinesAreNamedByNumber) {
  struct Case {
    std::string line;
    std::string message;
  };
  // Many cases sit just past a limit. FreeCell has eight columns, four cells and four foundations,
  // so Fila09, Appogg05 and Dest05 are the first names that do not exist. Fila01 is dealt seven
  // cards, at depths 0 to 6 from the top, so depth 7 is the first without a card. Mazzo is a pile
  // of the game but holds no card.
  const std::vector<Case> cases = {
      {"jump Fila01", "unknown command jump"},
      {"drag Fila01 0", "usage: drag"},
      {"drag Fila09 0 Fila01", "no pile Fila09"},
      {"drag Fila01 0 Dest05", "no pile Dest05"},
      {"drag Fila01 7 Fila02", "no card at depth 7 of Fila01"},
      {"drag Fila01 x Fila02", "bad depth x"},
      {"drag Fila01 -1 Fila02", "bad depth -1"},
      {"drag Mazzo 0 Fila02", "no card at depth 0 of Mazzo"},
      {"click Appogg05", "no pile Appogg05"},
      {"click Fila01 1 2", "usage: click"},
      {"dblclick", "usage: dblclick"},
      {"rclick Pile01", "no pile Pile01"},
      {"undo now", "undo takes no arguments"},
      {"autoplay maybe", "usage: autoplay"},
      {"autoplay", "usage: autoplay"},
  };
  for (const Case& c : cases) {
    // Two good lines first: the error names the third line, and what came before still ran.
    const Outcome o = RunPlayer(FreeCellArgs(), "# a comment\n\n" + c.line + "\ndump\n");
    EXPECT_EQ(o.status, ExitUsage) << c.line;
    // The comment and the blank line are counted too, which makes the bad line number 3.
    EXPECT_NE(o.err.find("quillon-play: line 3: " + c.message), std::string::npos)
        << c.line << " gave " << o.err;
    EXPECT_EQ(o.out, "") << "the line after the error ran";
  }
}

TEST(PlayDriver, DumpPrintsTheTableScorePassAndResult) {
  const Outcome o = RunPlayer(FreeCellArgs(), "dump\n");
  ASSERT_EQ(o.status, ExitOk) << o.err;
  // rfind with position 0 tests that the output starts with this text. The seven cards are three
  // digits each, bottom card first, followed by one face-up mark per card; 038 is the top card,
  // the one a drag at depth 0 takes.
  EXPECT_EQ(o.out.rfind("Fila01 026015024041022027038 1111111\n", 0), 0u) << o.out;
  EXPECT_NE(o.out.find("\nscore=-52\npass=1\nwon=0\n"), std::string::npos) << o.out;
}

TEST(PlayDriver, AcceptedCommandsRunInOrder) {
  // A card to a cell, undone, redone; a bookmark before a second move and a return to it.
  const std::string script =
      "drag Fila01 0 Appogg01\n"
      "undo\ndump\nredo\ndump\n"
      "bookmark\ndrag Fila02 0 Appogg02\ngotobookmark\ndump\n"
      "autoplay on\nautoplay off\nstock\n";
  const Outcome o = RunPlayer(FreeCellArgs(), script);
  ASSERT_EQ(o.status, ExitOk) << o.err;
  std::vector<std::string> dumps;
  // Cuts the output into dumps, each ending with its "won=" line. The value after it is a single
  // digit, so the length of "won=0\n" fits either result.
  for (std::size_t at = 0, next; at < o.out.size(); at = next) {
    next = o.out.find("won=", at) + std::string("won=0\n").size();
    dumps.push_back(o.out.substr(at, next - at));
  }
  // The script has three dump lines. Anything printed by the autoplay and stock lines after the
  // last of them would show up as a fourth piece.
  ASSERT_EQ(dumps.size(), 3u) << o.out;
  EXPECT_EQ(dumps[0].find("Appogg01"), std::string::npos) << "undo left the card in the cell";
  EXPECT_NE(dumps[1].find("Appogg01 038 1\n"), std::string::npos) << dumps[1];
  // The bookmark was set right after the second dump, so returning to it must give the same text
  // in full, score and pass included.
  EXPECT_EQ(dumps[2], dumps[1]) << "the bookmark did not bring the table back";
}

// A FreeCell deal with an Ace on top of a column: with autoplay on, the first release sends it
// up, exactly as the window does; with autoplay off it stays.
TEST(PlayDriver, AutoplayPlaysCardsUpAfterARelease) {
  // Looks for the first deal that has an Ace on a column top, plays only that one and returns.
  for (long long deal = 1; deal < 200; ++deal) {
    const auto session = StartGame(FreeCellGame, deal);
    std::optional<int> column;
    for (int c = 0; c < session->table.Param(gp::TableauColumns) && !column; ++c) {
      if (CardRank(TopCode(session->table.piles.TableauList[c])) == 1) column = c;
    }
    if (!column) continue;
    const CardCode ace = TopCode(session->table.piles.TableauList[*column]);
    // The first cell is empty after the deal, so this click moves no card itself and only supplies
    // the release after which autoplay may act.
    Play(*session, "click Appogg01");
    EXPECT_FALSE(LiesIn(LocateCard(session->table, ace), PileGroup::Foundation)) << "autoplay off";
    Play(*session, "autoplay on");
    Play(*session, "click Appogg01");
    EXPECT_TRUE(LiesIn(LocateCard(session->table, ace), PileGroup::Foundation)) << "deal " << deal;
    // At least one step, not exactly one, because further cards may follow the Ace up in the same
    // release.
    EXPECT_GE(session->engine.history.Steps(), 1) << "autoplay moves are undoable";
    return;
  }
  // Reached only when none of the deals 1 to 199 fits, so the test cannot pass without having
  // tried autoplay.
  FAIL() << "no FreeCell deal with an Ace on a column top";
}

}  // namespace
}  // namespace quillon::test
