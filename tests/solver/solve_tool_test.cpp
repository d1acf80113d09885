// quillon-solve's command line: the answer line, the script it writes (replayed by
// quillon-play), a range with its totals, a position read pile by pile, and its refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "deal/headless_game.h"
#include "tools/deal/deal_tool.h"
#include "tools/play/play_tool.h"
#include "tools/solve/solve_tool.h"

namespace quillon {
namespace {

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

ToolRun Solve(std::vector<std::string> args) {
  args.insert(args.begin(), {"--catalogue", QUILLON_GAMES_DAT});
  std::ostringstream out, err;
  const int code = RunSolveTool(args, out, err);
  return {code, out.str(), err.str()};
}

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("quillon-solve-test-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST(SolveTool, WritesAScriptThatQuillonPlayWins) {
  const std::string script = TempPath("script");
  const ToolRun run = Solve({"--game", "6", "--deal", "1", "--nodes", "40000", "--script", script});
  ASSERT_EQ(run.code, ExitOk) << run.err;
  EXPECT_TRUE(std::regex_match(run.out, std::regex("1 won [0-9]+ [0-9]+\n"))) << run.out;
  std::istringstream none;
  std::ostringstream out, err;
  const int code = RunPlayTool(
      {"--catalogue", QUILLON_GAMES_DAT, "--game", "6", "--deal", "1", "--script", script}, none,
      out, err);
  EXPECT_EQ(code, ExitOk) << err.str();
  EXPECT_NE(out.str().find("won=1\n"), std::string::npos) << out.str();
  std::filesystem::remove(script);
}

TEST(SolveTool, ARangePrintsOneLinePerDealAndTotals) {
  const ToolRun run = Solve({"--game", "6", "--range", "1", "3", "--nodes", "40000"});
  ASSERT_EQ(run.code, ExitOk) << run.err;
  EXPECT_TRUE(std::regex_match(
      run.out, std::regex("1 won [0-9]+ [0-9]+\n2 won [0-9]+ [0-9]+\n3 won [0-9]+ [0-9]+\n"
                          "# deals 3 won 3 no-win 0 unknown 0 nodes [0-9]+ milliseconds [0-9]+\n")))
      << run.out;
}

TEST(SolveTool, AnUnsolvedDealWritesNoScriptAndSaysSo) {
  const std::string script = TempPath("unwritten");
  const ToolRun run = Solve({"--game", "1", "--deal", "1", "--nodes", "10", "--script", script});
  EXPECT_EQ(run.code, ExitOk);
  // The deal, the answer, the nodes searched, then the milliseconds it took, whatever they are.
  EXPECT_TRUE(std::regex_match(run.out, std::regex("1 unknown 10 [0-9]+\n"))) << run.out;
  EXPECT_NE(run.err.find("is not written"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(script));
}

TEST(SolveTool, SolvesAPositionInTheDumpersFormat) {
  HeadlessGame game;
  ASSERT_FALSE(game.Load(QUILLON_GAMES_DAT, 6).has_value());
  game.Deal(1);
  const std::string position = TempPath("position");
  WriteFile(position, DumpPiles(game.table));
  const ToolRun run = Solve({"--game", "6", "--position", position, "--nodes", "40000"});
  EXPECT_EQ(run.code, ExitOk) << run.err;
  EXPECT_TRUE(std::regex_match(run.out, std::regex("position won [0-9]+ [0-9]+\n"))) << run.out;
  std::filesystem::remove(position);
}

TEST(SolveTool, RefusesABadPositionWithItsLine) {
  const std::string position = TempPath("bad-position");
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"Fila09 001 1\n", "line 1: no pile Fila09 in this game"},
      {"Fila01 001 1\nFila02 001 1\n", "line 2: card 1 appears twice"},
      {"Fila01 00102 1\n", "line 1: the cards of Fila01 are not three-digit codes"},
      {"Fila01 001002 1\n", "line 1: the face digits of Fila01 do not match its cards"},
      {"\nFila01 999 1\n", "line 2: no card 999"},
  };
  for (const auto& c : cases) {
    WriteFile(position, c.text);
    const ToolRun run = Solve({"--game", "6", "--position", position});
    EXPECT_EQ(run.code, ExitFailure) << c.text;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
  std::filesystem::remove(position);
}

TEST(SolveTool, RefusesWrongCommandLines) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--game", "6"},
           {"--deal", "1"},
           {"--game", "6", "--deal", "1", "--range", "1", "2"},
           {"--game", "6", "--range", "3", "2"},
           {"--game", "6", "--range", "1", "2", "--script", "x"},
           {"--game", "6", "--deal", "1", "--nodes", "0"},
           {"--game", "6", "--deal", "x"},
       }) {
    const ToolRun run = Solve(args);
    EXPECT_EQ(run.code, ExitUsage) << args.size();
    EXPECT_NE(run.err.find("usage: quillon-solve"), std::string::npos);
  }
  EXPECT_EQ(Solve({"--game", "799", "--deal", "1"}).code, ExitFailure);
}

}  // namespace
}  // namespace quillon
