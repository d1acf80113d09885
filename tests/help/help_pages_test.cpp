// The rules pages: the build refuses a catalogue game without its page, and the help folder
// holds one page per game of the catalogue, each listed in the contents under its type group.
#include "tools/help/help_pages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"

namespace quillon {
namespace {

class RulesPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("quillon-help-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  std::filesystem::path Put(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return folder_ / name;
  }
  std::vector<help::RulesPage> Collect(catalogue::Diagnostics& diagnostics) {
    std::vector<std::filesystem::path> games;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      if (entry.path().extension() == ".game") games.push_back(entry.path());
    }
    std::sort(games.begin(), games.end());
    return help::CollectRulesPages(games, diagnostics);
  }
  std::filesystem::path folder_;
};

TEST_F(RulesPagesTest, AGameWithoutItsPageAPageWithoutTitleAndAPageForNoGameAreReported) {
  Put("alpha.game", "# Alpha\nnumber = 4\nname = Alpha\ntype = 4\n");
  Put("alpha.html", "<h1>Alpha</h1>\n<p>Build down.</p>\n");
  const auto beta = Put("beta.game", "name = Beta\ntype = 8\n\nnumber = 9\n");
  Put("gamma.game", "number = 11\nname = Gamma\ntype = 5\n");
  const auto gamma = Put("gamma.html", "<p>No title.</p>\n");
  Put("hidden.game",
      "number = 12\nname = Hidden\ntype = 5\navailable = no\n");  // not offered: no page needed
  const auto orphan = Put("delta.html", "<h1>Delta</h1>\n");
  catalogue::Diagnostics diagnostics;
  const auto pages = Collect(diagnostics);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].gameNumber, 4);
  std::vector<std::string> messages;
  for (const auto& d : diagnostics.List()) messages.push_back(catalogue::FormatDiagnostic(d));
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], beta.string() + ":4: 'Beta' has no rules page: write " +
                             (folder_ / "beta.html").string());
  EXPECT_EQ(messages[1], gamma.string() + ":1: the rules page has no <h1> title");
  EXPECT_EQ(messages[2], orphan.string() + ":1: a rules page for no game (no delta.game)");
}

TEST_F(RulesPagesTest, TheContentsListEveryPageUnderItsTypeGroup) {
  const std::vector<help::RulesPage> pages{
      {6, "FreeCell", 4, "<h1>FreeCell</h1>"},
      {18, "Spider", 8, "<h1>Spider</h1>"},
      {16, "Spider (one suit)", 8, "<h1>Spider (one suit)</h1>"},
      {30, "Odd & Even", 999, "<h1>Odd &amp; Even</h1>"},
      {31, "Lone", 9, "<h1>Lone</h1>"}};
  const auto files = help::HelpFiles(pages);
  ASSERT_TRUE(files.contains("3006.html"));
  EXPECT_NE(files.at("3018.html").find("<h1>Spider</h1>"), std::string::npos);
  const std::string& contents = files.at("contents.html");
  const auto freecellGroup = contents.find("<h2>FreeCell type</h2>");
  const auto spiderGroup = contents.find("<h2>Spider type</h2>");
  ASSERT_NE(freecellGroup, std::string::npos);
  ASSERT_NE(spiderGroup, std::string::npos);
  const auto spider = contents.find("<a href=\"3018.html\">Spider</a>");
  const auto oneSuit = contents.find("<a href=\"3016.html\">Spider (one suit)</a>");
  EXPECT_GT(spider, spiderGroup);
  EXPECT_GT(oneSuit, spiderGroup);
  EXPECT_GT(contents.find("<a href=\"3006.html\">FreeCell</a>"), freecellGroup);
  // The dialog's order of the types, not the alphabet: "Spider type" before "One-Deck games type".
  EXPECT_LT(spiderGroup, contents.find("<h2>One-Deck games type</h2>"));
  EXPECT_EQ(contents.find("<h2>Klondike type</h2>"), std::string::npos);  // no empty groups
  EXPECT_NE(contents.find("<h2>Other games</h2>"), std::string::npos);
  EXPECT_NE(contents.find("Odd &amp; Even</a>"), std::string::npos);
}

#ifdef QUILLON_BUILT_HELP_DIR
TEST(BuiltHelp, EveryCatalogueGameHasItsPageInTheContents) {
  Table table;
  ASSERT_FALSE(ReadCatalogue(table, QUILLON_BUILT_GAMES_DAT));
  std::ifstream in(std::filesystem::path(QUILLON_BUILT_HELP_DIR) / "contents.html");
  std::stringstream contents;
  contents << in.rdbuf();
  for (const std::string& line : table.mainGame.GameCatalogue) {
    const int number = CatalogueLineNumber(line);
    const std::string page = help::RulesPageFileName(number);
    std::ifstream rules(std::filesystem::path(QUILLON_BUILT_HELP_DIR) / page);
    std::stringstream text;
    text << rules.rdbuf();
    EXPECT_NE(text.str().find("<h1>"), std::string::npos) << number << " has no rules page";
    EXPECT_NE(contents.str().find("href=\"" + page + "\""), std::string::npos)
        << number << " is not in the contents";
  }
}
#endif

}  // namespace
}  // namespace quillon
