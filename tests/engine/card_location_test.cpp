#include "engine/card_location.h"

#include <vector>

#include "rules_fixture.h"

namespace quillon::test {
namespace {

TEST_F(RulesTest, LocateCardReportsTheFirstPileHoldingTheCard) {
  Put(PileGroup::Stock, StockIndex, "010011");
  Put(PileGroup::Stock, WasteIndex, "012");
  Put(PileGroup::Stock, SecondWasteIndex, "013");
  Put(PileGroup::Foundation, 3, "020");
  Put(PileGroup::Foundation, 15, "021");
  Put(PileGroup::Tableau, 0, "030000031");
  Put(PileGroup::Tableau, 6, "032");
  Put(PileGroup::Tableau, 7, "033");  // beyond the game's seven columns
  Put(PileGroup::Reserve, 1, "034");
  Put(PileGroup::Reserve, 2, "035");  // beyond the game's two reserves
  const std::vector<std::pair<CardCode, int>> cases = {
      {10, location::Stock},
      {11, location::Stock},
      {12, location::Waste},
      {13, location::Nowhere},
      {20, -4},
      {21, -16},
      {30, 1},
      {31, 1},
      {32, 7},
      {33, location::Nowhere},
      {34, -22},
      {35, location::Nowhere},
      {44, location::Nowhere},
      {EmptySlot, location::Nowhere},
  };
  for (const auto& [card, expected] : cases)
    EXPECT_EQ(LocateCard(table, card), expected) << "card " << card;
}

TEST(CardLocationKinds, ClassifyTheCodes) {
  EXPECT_TRUE(IsTableauLocation(1));
  EXPECT_TRUE(IsTableauLocation(40));
  EXPECT_FALSE(IsTableauLocation(41));
  EXPECT_TRUE(IsFoundationLocation(-16));
  EXPECT_FALSE(IsFoundationLocation(-17));
  EXPECT_TRUE(IsReserveLocation(-21));
  EXPECT_TRUE(IsReserveLocation(-32));
  EXPECT_FALSE(IsReserveLocation(location::Stock));
  EXPECT_FALSE(IsTableauLocation(location::Nowhere));
}

}  // namespace
}  // namespace quillon::test
