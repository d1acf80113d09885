// Look-ups in the catalogue list by number and by name, and the screen-width check.
#include "games/game_catalogue.h"

#include <gtest/gtest.h>

#include "core/text.h"

namespace quillon {
namespace {

// Plain catalogue lines as the reader keeps them: type, blank, number, availability, wide
// screen, new mark, name.
std::string Line(int type, int number, char wide, const std::string& name) {
  // Line(27, 18, '1', "Spider") gives "027 01801 Spider" padded to 60 characters; availability is
  // fixed at '0' and the new mark is left blank.
  return ZeroFilled(type, 3) + " " + ZeroFilled(number, 3) + "0" + wide + " " + PadRight(name, 50);
}

TMainGame CatalogueWithAGap() {
  TMainGame game;
  // Numbers 0, 1 and 3 stand at their own index, so a direct look finds them. Number 18 lies past
  // the end of this four-line list and is found at index 2 by searching.
  game.GameCatalogue = {Line(8, 0, '0', "Klondike"), Line(8, 1, '0', "Westcliff"),
                        Line(27, 18, '1', "Spider"), Line(5, 3, '0', "Gypsy")};
  return game;
}

TEST(GameCatalogue, IndexFollowsTheNumberOrSearchesPastGaps) {
  const TMainGame game = CatalogueWithAGap();
  EXPECT_EQ(CatalogueIndex(game, 0), 0);
  EXPECT_EQ(CatalogueIndex(game, 1), 1);
  EXPECT_EQ(CatalogueIndex(game, 18), 2);
  EXPECT_EQ(CatalogueIndex(game, 3), 3);
  // Index 2 exists but holds number 18, so a hit by position has to be checked against the number
  // on the line. 8018 must not be taken for 18.
  for (int absent : {2, 4, 799, 8000, 8018, -1})
    EXPECT_EQ(CatalogueIndex(game, absent), -1) << absent;
  EXPECT_EQ(GameName(game, 18), "Spider");
  EXPECT_EQ(GameName(game, 2), "");
  EXPECT_EQ(GameTypeCode(game, 18), 27);
  EXPECT_EQ(GameTypeCode(game, 2), -1);
  EXPECT_EQ(GameTypeCode(game, 8000), 800);
}

struct NameCase {
  std::string typed;
  int number;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in NameCase's namespace. The
// quotes make trailing blanks visible in a failure message.
void PrintTo(const NameCase& c, std::ostream* os) { *os << "'" << c.typed << "'"; }

class GameNumberOfNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(GameNumberOfNameTest, IgnoresCaseAndTrailingBlanksOnly) {
  EXPECT_EQ(GameNumberOfName(CatalogueWithAGap(), GetParam().typed), GetParam().number);
}

const NameCase kNames[] = {
    {"Spider", 18},  {"spider   ", 18}, {"SPIDER", 18}, {" Spider", -1}, {"Spid", -1},
    {"Spiders", -1}, {"gypsy", 3},      {"", -1},       {"   ", -1},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, GameNumberOfNameTest, ::testing::ValuesIn(kNames));

TEST(GameCatalogue, WideScreenGameIsRefusedBelow650Pixels) {
  const TMainGame game = CatalogueWithAGap();
  std::string refusal;
  EXPECT_FALSE(CanPlayOnScreen(game, 18, 649, &refusal));
  EXPECT_EQ(refusal,
            "Your video card's display is 640x480 pixels.\rYou can't play: Spider\r"
            "Please set your screen resolution to 800x600 pixels or higher.");
  EXPECT_TRUE(CanPlayOnScreen(game, 18, 650));
  EXPECT_TRUE(CanPlayOnScreen(game, 0, 640));
  // Number 2 is not in the catalogue, and an unknown number is not refused.
  EXPECT_TRUE(CanPlayOnScreen(game, 2, 640));
}

TEST(GameCatalogue, ShortOrDamagedLinesDoNotMatch) {
  TMainGame game;
  // The three damaged lines still take up an index, so number 4 is found at index 3.
  game.GameCatalogue = {"", "005", "005 0x1", Line(8, 4, '0', "Four")};
  EXPECT_EQ(CatalogueIndex(game, 0), -1);
  EXPECT_EQ(CatalogueIndex(game, 4), 3);
  EXPECT_EQ(GameNumberOfName(game, "four"), 4);
  EXPECT_TRUE(CanPlayOnScreen(game, 1, 100));
}

}  // namespace
}  // namespace quillon
