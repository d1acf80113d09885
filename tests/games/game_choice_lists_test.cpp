// What the choose-a-game dialog lists and says, from a small compiled catalogue, and the
// preview lines of solp.dat.
#include "games/game_choice_lists.h"

#include <gtest/gtest.h>

#include "games/catalogue_reader.h"
#include "games/game_preview.h"
#include "tests/games/catalogue_file.h"

namespace quillon {
namespace {

// The three games are handed over in the order 3, 1, 2, so a sorted list cannot come from simply
// keeping that order. Mango leaves out its classes, mark and passes to show what the defaults
// give.
class GameChoiceListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::ScratchFolder();
    testing::CompileGames(
        folder_,
        {
            {"zebra",
             "number = 3\nname = Zebra\ntype = 8\ncards = 104\ndeal.stock = 104\nstock_passes = "
             "-1\n"
             "class.time = 2\nclass.difficulty = 0\nclass.skill = 4\nclass.chance = 1\n"
             "reference.won = 30\nreference.played = 45\n"},
            {"apple",
             "number = 1\nname = Apple\ntype = 4\nnew_mark = 1\ncards = 52\ndeal.stock = 52\n"
             "stock_passes = 3\nclass.time = 0\nclass.difficulty = 2\nclass.skill = "
             "0\nclass.chance = 4\n"},
            {"mango", "number = 2\nname = Mango\ntype = 4\ncards = 52\ndeal.stock = 52\n"},
        });
    // ReadCatalogue returns a failure text or nothing, so false means success. A fatal failure in
    // SetUp also keeps the test body from running on a half-filled table.
    ASSERT_FALSE(ReadCatalogue(table_, folder_ / "GAMES.DAT"));
    lines_ = *ReadGamesDatLines(folder_ / "GAMES.DAT");
  }
  std::filesystem::path folder_;
  Table table_;
  std::vector<std::string> lines_;
};

TEST_F(GameChoiceListsTest, ListsSortByNameAndGroupByTypeFeatureAndMark) {
  const GameChoiceLists lists(table_.mainGame, lines_);
  EXPECT_EQ(lists.Alphabetical(), (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(lists.AllGamesLines().size(), 3u);
  // The name is filled to 50 characters (5 + 45), followed by three digits of type, three of
  // number, and the new mark.
  EXPECT_EQ(lists.AllGamesLines()[0],
            std::string("Apple") + std::string(45, ' ') + "004" + "001" + "1");
  EXPECT_EQ(lists.Selected(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(lists.OfType(4), (std::vector<int>{1, 2}));
  EXPECT_EQ(lists.OfType(8), (std::vector<int>{3}));
  EXPECT_EQ(lists.NewGames(), (std::vector<int>{1}));
  // The tags do not all count the same way. For difficulty and skill, class 0 is tag ending 010
  // and higher classes go up: Zebra's skill 4 is 050. For time and chance they go down: time 2 is
  // 010 and time 0 is 030, while chance 4 is 010 and chance 0 is 050.
  const struct {
    int tag;
    std::vector<int> games;
  } groups[] = {{-203010, {3}}, {-203030, {1, 2}}, {-204010, {2, 3}},
                {-204030, {1}}, {-205050, {3}},    {-205010, {1, 2}},
                {-206040, {3}}, {-206010, {1}},    {-206050, {2}}};  // class 0 is "very high"
  for (const auto& g : groups) EXPECT_EQ(lists.InFeatureGroup(g.tag), g.games) << g.tag;
}

TEST_F(GameChoiceListsTest, TheDescriptionGivesDecksClassesRedealsAndReferenceStatistics) {
  const GameChoiceLists lists(table_.mainGame, lines_);
  const auto zebra = lists.Describe(3);
  ASSERT_TRUE(zebra);
  EXPECT_EQ(zebra->name, "Zebra");
  // 104 cards make two packs of 52.
  EXPECT_EQ(zebra->decks, 2);
  EXPECT_EQ(zebra->time, "Quick");
  EXPECT_EQ(zebra->difficulty, "Easy");
  EXPECT_EQ(zebra->skill, "Chance only");
  // The percentage comes from the reference statistics: 30 / 45 = 66.67, shown with one decimal.
  // Apple has no such figures, so its chance is the class word alone.
  EXPECT_EQ(zebra->chance, "High (30 in 45  -  66.7%)");
  EXPECT_EQ(zebra->redeals, "Unlimited");
  const auto apple = lists.Describe(1);
  EXPECT_EQ(apple->redeals, "2");  // three passes, two redeals
  EXPECT_EQ(apple->chance, "Very low");
  // Mango gives no stock_passes, which counts as no redeal.
  EXPECT_EQ(lists.Describe(2)->redeals, "0");
  EXPECT_FALSE(lists.Describe(77));
  // Neither 77 nor 8001 is in the catalogue, but 8001 is described as a customized game while 77
  // gives nothing.
  const auto customized = lists.Describe(8001);
  ASSERT_TRUE(customized);
  EXPECT_EQ(customized->time, "Customized game");
  EXPECT_EQ(customized->chance, "Customized game");
  EXPECT_EQ(PercentText(50.0), "50");
  // Rounding to one decimal comes first and a final ".0" is then dropped: 0.04 becomes 0.0 and
  // "0", 99.96 becomes 100.0 and "100".
  EXPECT_EQ(PercentText(0.04), "0");
  EXPECT_EQ(PercentText(99.96), "100");
}

TEST(GamePreviewLines, GroupsRoundTripAndBadGroupsAreSkipped) {
  // Picture 99 is the highest one accepted, and 999 fills all three digits of its field.
  const std::vector<PreviewPiece> pieces{{1, 0, 0}, {54, 123, 45}, {99, 999, 210}};
  const std::string stored = EncodePreviewLine(pieces);
  EXPECT_EQ(stored.find_first_of("0123456789"), std::string::npos)
      << "the stored line is scrambled";
  EXPECT_EQ(DecodePreviewLine(stored), pieces);
  const auto scrambled = [](const std::string& plain) {
    return DigitKeyScramble(plain, PreviewKey);
  };
  // The plain line opens with four characters that belong to no group; with nothing after them
  // there are no pieces.
  EXPECT_TRUE(DecodePreviewLine(scrambled("0100")).empty());
  EXPECT_TRUE(DecodePreviewLine("").empty());
  // A group with a letter, a picture 0 or above 99, and a cut group are skipped.
  EXPECT_EQ(DecodePreviewLine(scrambled("01000010a0002"
                                        "000010010"
                                        "100010010"
                                        "002003004"
                                        "0050")),
            (std::vector<PreviewPiece>{{2, 3, 4}}));
  EXPECT_EQ(DigitKeyUnscramble(DigitKeyScramble("any text", "1234"), "1234"), "any text");
}

TEST(GamePreviewLines, PicturesHaveTheirFixedNumbers) {
  // Numbers cannot be worked out by counting on through a series: Tab_a_09 is 96 but Tab_a_10 is
  // 99, with SL003 and Tab_s_01 in between.
  const struct {
    std::string_view name;
    int number;
  } cases[] = {{"H01", 1},       {"S13", 52},      {"Joker_L", 53},  {"DL001", 54},
               {"WL011", 63},    {"SL002", 65},    {"Tab_d_01", 66}, {"Tab_v_01", 68},
               {"Tab_h_10", 87}, {"Tab_a_09", 96}, {"SL003", 97},    {"Tab_s_01", 98},
               {"Tab_a_10", 99}};
  for (const auto& c : cases) EXPECT_EQ(PreviewPictureNumber(c.name), c.number) << c.name;
  // Cards of the second pack reuse the first pack's pictures, so 53 becomes 53 - 52 = 1. Card 210
  // shows picture 53, the one named Joker_L, and card 0 has no picture.
  EXPECT_EQ(MiniFacePicture(1), 1);
  EXPECT_EQ(MiniFacePicture(53), 1);  // the second pack's Ace of hearts
  EXPECT_EQ(MiniFacePicture(52), 52);
  EXPECT_EQ(MiniFacePicture(210), 53);
  EXPECT_FALSE(MiniFacePicture(0));
}

}  // namespace
}  // namespace quillon
