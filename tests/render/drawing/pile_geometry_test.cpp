/*
 * Checks where cards of a pile lie and how thick a stack looks, from table values alone and
 * without drawing. Stacks gain a depth that shifts their top card up and to the left, while
 * columns fan out by steps that depend on the cards' faces, the spreading type and the room
 * available. The fan tests share a fixture that writes the steps for 71 x 96 cards before any
 * position is asked for.
 */
#include "engine/pile_geometry.h"

#include <gtest/gtest.h>

#include "engine/card_steps.h"

namespace quillon {
namespace {

constexpr PileRef Stock{PileGroup::Stock, StockIndex};
constexpr PileRef Foundation{PileGroup::Foundation, 0};
constexpr PileRef Column{PileGroup::Tableau, 0};

// Builds a pile of consecutive card codes, bottom card first: Cards(3) holds codes 1, 2 and 3.
std::string Cards(int count, int first = 1) {
  std::string pile;
  for (int i = 0; i < count; ++i) pile += CardText(first + i);
  return pile;
}

TEST(PileGeometryTest, ThicknessGrowsWithTheStackUpToItsCap) {
  struct Case {
    PileRef pile;
    int cards;
    int deckCards;
    int depth;
  };
  // Depth depends on the deck as well as the pile: 24 stock cards are 4 deep in a deck of 52 but 2
  // deep in one of 208. Columns get no depth.
  for (const Case c :
       {Case{Stock, 0, 52, 0}, Case{Stock, 1, 52, 0}, Case{Stock, 2, 52, 1}, Case{Stock, 3, 52, 1},
        Case{Stock, 24, 52, 4}, Case{Stock, 104, 104, 15}, Case{Stock, 24, 208, 2},
        Case{Foundation, 13, 52, 2}, Case{Foundation, 2, 52, 1}, Case{Column, 10, 52, 0}}) {
    Table table;
    table.SetParam(gp::Cards, c.deckCards);
    EXPECT_EQ(ThicknessDepth(table, c.pile, c.cards), c.depth)
        << c.cards << " cards of " << c.deckCards;
  }
}

TEST(PileGeometryTest, FannedFoundationsLieFlat) {
  Table table;
  table.SetParam(gp::FoundationSpreading, 2);
  // The same 13 cards are 2 deep when the foundation is not fanned.
  EXPECT_EQ(ThicknessDepth(table, Foundation, 13), 0);
}

class SpreadTest : public ::testing::Test {
 protected:
  SpreadTest() {
    WriteCardSteps(table, 71, 96);
    table.mainGame.SetTableauLeft(0, 100);
    table.mainGame.SetTableauTop(0, 200);
    // Ample room keeps the steps at full size; the squeezing test lowers it.
    table.mainGame.SetWord(word::LayoutRoomY, 1000);
    table.SetParam(gp::TableauSpreading, 1);
  }
  Table table;
};

TEST_F(SpreadTest, FaceDownCardsShowLessThanFaceUpCards) {
  table.piles.TableauList[0] = Cards(3);
  // Faces are set by card code, not by place in the pile. Code 1 is the bottom card here, and the
  // other two count as face up.
  table.cardTable.SetCardFace(1, '0');
  const int down = table.mainGame.Word(word::FaceDownStepY);
  const int up = table.mainGame.Word(word::FaceUpStepY);
  ASSERT_LT(down, up);
  EXPECT_EQ(CardPosition(table, Column, 0, 71, 96), (PilePoint{100, 200}));
  EXPECT_EQ(CardPosition(table, Column, 1, 71, 96), (PilePoint{100, 200 + down}));
  // A step's size follows the card being covered: the face-down first card gives the short step,
  // the face-up second card the long one.
  EXPECT_EQ(CardPosition(table, Column, 2, 71, 96), (PilePoint{100, 200 + down + up}));
}

TEST_F(SpreadTest, TheSpreadingTypeChoosesTheFanDirection) {
  table.piles.TableauList[0] = Cards(3);
  table.mainGame.SetWord(word::LayoutRoomX, 1000);
  const int down = table.mainGame.Word(word::FaceUpStepY);
  const int side = table.mainGame.Word(word::FaceUpStepX);
  struct Case {
    int type;
    PilePoint third;  // where the third card lies
    bool sideways;
  };
  // Type 7 moves the third card by one step instead of two, type 10 fans to the left, and type 3
  // does not fan.
  for (const Case c : {Case{1, {100, 200 + 2 * down}, false},
                       Case{13, {100, 200 + 2 * down}, false}, Case{7, {100, 200 + down}, false},
                       Case{2, {100 + 2 * side, 200}, true}, Case{6, {100 + 2 * side, 200}, true},
                       Case{10, {100 - 2 * side, 200}, true}, Case{3, {100, 200}, false}}) {
    table.SetParam(gp::TableauSpreading, c.type);
    EXPECT_EQ(CardPosition(table, Column, 2, 71, 96), c.third) << "type " << c.type;
    EXPECT_EQ(IsSidewaysFan(table, Column), c.sideways) << "type " << c.type;
  }
}

TEST_F(SpreadTest, ALongColumnIsSqueezedIntoItsRoom) {
  table.piles.TableauList[0] = Cards(40);
  // 40 cards need 39 steps, so they must shrink below 8 pixels each to fit in 300.
  table.mainGame.SetWord(word::LayoutRoomY, 300);
  const PilePoint last = CardPosition(table, Column, 39, 71, 96);
  EXPECT_LE(last.y - 200, 300);
  // However tight the room, the second card must still lie lower than the first.
  EXPECT_GT(CardPosition(table, Column, 1, 71, 96).y, 200);
}

TEST_F(SpreadTest, ScrollingMovesTopsButNotLeftEdges) {
  table.piles.TableauList[0] = Cards(2);
  table.mainGame.SetWord(word::ScrollOffset, 120);
  // The top is 200 - 120 = 80.
  EXPECT_EQ(CardPosition(table, Column, 0, 71, 96), (PilePoint{100, 80}));
}

TEST_F(SpreadTest, ThickPilesPutTheTopCardOnTheStack) {
  table.mainGame.SetStockLeft(0, 20);
  table.mainGame.SetStockTop(0, 30);
  table.SetParam(gp::Cards, 52);
  table.piles.StockList[0] = Cards(24);
  // 24 cards of 52 are 4 deep, so the top card moves from (20, 30) to (16, 26).
  EXPECT_EQ(CardPosition(table, Stock, 23, 71, 96), (PilePoint{16, 26}));
}

}  // namespace
}  // namespace quillon
