#include "tools/deal/deal_tool.h"

#include <sstream>

#include "deal_fixture.h"

namespace quillon::test {
namespace {

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

ToolRun RunTool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunDealTool(args, out, err);
  return {status, out.str(), err.str()};
}

const std::string Catalogue = QUILLON_GAMES_DAT;

TEST(DealTool, BadArgumentsGetTheUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--bogus"},
      {"--catalogue"},
      {"--catalogue", Catalogue},
      {"--catalogue", Catalogue, "--game", "18"},
      {"--catalogue", Catalogue, "--game", "x18", "--deal", "1"},
      {"--catalogue", Catalogue, "--game", "18", "--deal", "12345678901234"},
      {"--catalogue", Catalogue, "--game", "18", "--deal", "12a"},
      {"--catalogue", Catalogue, "--game", "18", "--deal", "1", "--array", "--params"},
      {"--catalogue", Catalogue, "--game", "18", "--deal", "1", "--list"},
      {"--catalogue", Catalogue, "--game", "18", "--game", "18", "--deal", "1"},
      {"--seed", "1"},
      {"--seed", "-1", "--draw", "3"},
      {"--seed", "1", "--draw", "many"},
      {"--seed", "1", "--draw", "3", "--list"},
  };
  for (const auto& args : cases) {
    const ToolRun run = RunTool(args);
    std::string joined;
    for (const std::string& a : args) joined += a + ' ';
    EXPECT_EQ(run.status, ExitUsage) << joined;
    EXPECT_TRUE(run.err.starts_with("usage: quillon-deal")) << joined;
    EXPECT_TRUE(run.out.empty()) << joined;
  }
}

TEST(DealTool, AGameOutsideTheCatalogueFails) {
  const ToolRun unknown = RunTool({"--catalogue", Catalogue, "--game", "799", "--deal", "1"});
  EXPECT_EQ(unknown.status, ExitFailure);
  EXPECT_NE(unknown.err.find("game 799 is not in the catalogue"), std::string::npos);
  const ToolRun missing = RunTool({"--catalogue", "/nonexistent/GAMES.DAT", "--list"});
  EXPECT_EQ(missing.status, ExitFailure);
  EXPECT_NE(missing.err.find("Cannot find file:"), std::string::npos);
}

TEST(DealTool, DrawsDealNumbersFromASeed) {
  const ToolRun run = RunTool({"--seed", "1", "--draw", "3"});
  EXPECT_EQ(run.status, ExitOk);
  EXPECT_EQ(run.out, "0270195687553\n0552883792280\n2140495088670\n");
}

TEST(DealTool, ListsPrintsAndDealsAGame) {
  const ToolRun list = RunTool({"--catalogue", Catalogue, "--list"});
  ASSERT_EQ(list.status, ExitOk) << list.err;
  EXPECT_NE(list.out.find("18\tSpider\n"), std::string::npos);

  const ToolRun params =
      RunTool({"--catalogue", Catalogue, "--game", "18", "--deal", "42", "--params"});
  ASSERT_EQ(params.status, ExitOk) << params.err;
  EXPECT_NE(params.out.find("\n378=104\n"), std::string::npos);
  EXPECT_EQ(params.out.find("=0\n"), std::string::npos) << "only parameters that are not 0";

  const ToolRun array =
      RunTool({"--catalogue", Catalogue, "--game", "18", "--deal", "42", "--array"});
  ASSERT_EQ(array.status, ExitOk) << array.err;
  EXPECT_EQ(array.out.size(), 104u * 3 + 1);

  const ToolRun dealt = RunTool({"--catalogue", Catalogue, "--game", "18", "--deal", "42"});
  ASSERT_EQ(dealt.status, ExitOk) << dealt.err;
  std::istringstream lines(dealt.out);
  int cards = 0;
  for (std::string text; std::getline(lines, text);) {
    // NAME PILESTRING FACEFLAGS
    std::istringstream fields(text);
    std::string name, pile, faces, extra;
    ASSERT_TRUE(fields >> name >> pile >> faces) << text;
    EXPECT_FALSE(fields >> extra) << text;
    EXPECT_TRUE(ParsePileName(name).has_value()) << text;
    EXPECT_EQ(pile.find_first_not_of("0123456789"), std::string::npos) << text;
    EXPECT_EQ(faces.find_first_not_of("01-"), std::string::npos) << text;
    EXPECT_EQ(pile.size(), 3 * faces.size()) << text;
    cards += static_cast<int>(faces.size());
  }
  EXPECT_EQ(cards, 104);
  EXPECT_EQ(RunTool({"--catalogue", Catalogue, "--game", "18", "--deal", "0000000000042"}).out,
            dealt.out)
      << "a short deal number is padded with zeros";
}

}  // namespace
}  // namespace quillon::test
