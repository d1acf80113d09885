#include "render/card_size.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(CardSize, ClassesHaveTheirDimensionsAndNames) {
  struct Case {
    char letter;
    int width, height;
    std::string_view name;
    bool sheet;
  };
  for (const Case& c : {Case{'X', 102, 138, "Extra Large", true}, Case{'S', 85, 115, "Large", true},
                        Case{'B', 71, 96, "", true}, Case{'M', 59, 80, "Medium", true},
                        Case{'L', 25, 32, "", false}}) {
    const auto size = FindCardSizeClass(c.letter);
    ASSERT_TRUE(size) << c.letter;
    EXPECT_EQ(size->width, c.width) << c.letter;
    EXPECT_EQ(size->height, c.height) << c.letter;
    EXPECT_EQ(size->messageName, c.name) << c.letter;
    EXPECT_EQ(size->sheetWidth > 0, c.sheet) << c.letter;
  }
  for (char other : {' ', 'b', 'Q', '\0'}) EXPECT_FALSE(FindCardSizeClass(other)) << int(other);
}

TEST(CardSize, WholeSheetSizeGivesTheClass) {
  struct Case {
    int width, height;
    std::optional<char> letter;
  };
  for (const Case& c :
       {Case{510, 1656, 'X'}, Case{425, 1380, 'S'}, Case{355, 1152, 'B'}, Case{295, 960, 'M'},
        Case{125, 384, std::nullopt}, Case{355, 1151, std::nullopt}, Case{356, 1152, std::nullopt},
        Case{1152, 355, std::nullopt}, Case{0, 0, std::nullopt}, Case{-1, -1, std::nullopt}}) {
    EXPECT_EQ(ClassOfWholeSheet(c.width, c.height), c.letter) << c.width << "x" << c.height;
  }
}

TEST(CardSize, SuitCountChoosesThePicturesShown) {
  // Expected picture suit for hearts, diamonds, clubs, spades.
  struct Case {
    int suitCount;
    std::array<int, 4> pictures;
  };
  for (const Case& c : {Case{1, {3, 3, 3, 3}}, Case{2, {0, 0, 3, 3}}, Case{4, {0, 1, 2, 3}},
                        Case{0, {0, 1, 2, 3}}, Case{3, {0, 1, 2, 3}}, Case{-1, {0, 1, 2, 3}}}) {
    for (int suit = 0; suit < 4; ++suit) {
      EXPECT_EQ(PictureSuit(suit, c.suitCount), c.pictures[suit])
          << "suit count " << c.suitCount << ", suit " << suit;
    }
  }
}

TEST(CardSize, CardCodeGivesItsFaceImage) {
  struct Case {
    int code, index;
  };
  for (const Case& c :
       {Case{0, -1}, Case{-5, -1}, Case{1, 0}, Case{13, 12}, Case{14, 13}, Case{52, 51},
        Case{53, 0}, Case{104, 51}, Case{105, 0}, Case{157, 0}, Case{170, 13}, Case{208, 51},
        Case{209, 52}, Case{212, 52}, Case{999, 52}}) {
    EXPECT_EQ(CardImageIndex(c.code), c.index) << "code " << c.code;
  }
}

}  // namespace
}  // namespace quillon
