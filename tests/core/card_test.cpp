#include <gtest/gtest.h>

#include "core/card.h"
#include "core/card_table.h"

namespace quillon {
namespace {

struct CardCase {
  CardCode code;
  int rank;
  int suit;
  bool red;
  bool face;
  bool joker;
};

TEST(Card, PropertiesOfCodes) {
  const CardCase cases[] = {
      {0, 0, 0, true, false, false},                                       // no card counts as red
      {1, 1, 0, true, false, false},                                       // ace of hearts
      {13, 13, 0, true, true, false},     {14, 1, 1, true, false, false},  // ace of diamonds
      {27, 1, 2, false, false, false},                                     // ace of clubs
      {50, 11, 3, false, true, false},                                     // jack of spades
      {66, 1, 1, true, false, false},      // second deck's ace of diamonds
      {79, 1, 2, false, false, false},     // second deck's ace of clubs
      {130, 13, 1, true, true, false},     // third deck's king of diamonds
      {182, 13, 1, true, true, false},     // fourth deck's king of diamonds
      {208, 13, 3, false, true, false},    // fourth deck's king of spades
      {209, 100, -1, false, false, true},  // jokers
      {212, 100, -1, false, false, true}, {213, -1, -1, false, false, false},
  };
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(CardRank(c.code), c.rank);
    EXPECT_EQ(CardSuit(c.code), c.suit);
    EXPECT_EQ(IsRedCard(c.code), c.red);
    EXPECT_EQ(IsFaceCard(c.code), c.face);
    EXPECT_EQ(IsJoker(c.code), c.joker);
  }
}

TEST(Card, EveryDeckHoldsEachRankAndSuitOnce) {
  for (int deck = 0; deck < 4; ++deck) {
    int seen[4][14] = {};
    for (CardCode code = deck * 52 + 1; code <= deck * 52 + 52; ++code) {
      ++seen[CardSuit(code)][CardRank(code)];
    }
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 1; rank <= 13; ++rank) EXPECT_EQ(seen[suit][rank], 1);
    }
  }
}

TEST(CardTable, LinesInCodeOrderAllFaceUp) {
  CardTable table;
  EXPECT_EQ(table.Line(1), "CUORI_A        10011");
  EXPECT_EQ(table.Line(53), "CUORI_A        10531");
  EXPECT_EQ(table.Line(212), "JOKER          42121");
  EXPECT_EQ(table.Line(23), "QUADR_10       20231");
  EXPECT_EQ(table.Line(52), "PICCH_K        40521");
  EXPECT_EQ(table.CardName(37), "FIORI_J");
  EXPECT_TRUE(table.IsFaceUp(100));
}

TEST(CardTable, FaceFlagRewritesOnlyTheLastCharacter) {
  CardTable table;
  table.SetCardFace(40, '0');
  EXPECT_EQ(table.Line(40), "PICCH_A        40400");
  EXPECT_FALSE(table.IsFaceUp(40));
  table.SetCardFace(40, '2');  // anything but "0" counts as face up
  EXPECT_TRUE(table.IsFaceUp(40));
  table.SetCardFace(0, '0');  // codes outside the table are ignored
  table.SetCardFace(213, '0');
  EXPECT_TRUE(table.IsFaceUp(1));
}

}  // namespace
}  // namespace quillon
