#include <gtest/gtest.h>

#include "core/pile_operations.h"

namespace quillon {
namespace {

TEST(PileString, CountAndTopCard) {
  EXPECT_EQ(CardCount("014027040001"), 4);
  EXPECT_EQ(TopCard("014027040001"), "001");
  EXPECT_EQ(TopCard("01"), "01");
  EXPECT_EQ(TopCard(""), "");
  EXPECT_EQ(CardCount("001000002"), 3);  // empty slots count
  EXPECT_EQ(CardCount("0010"), 1);       // length / 3, rounded
  EXPECT_EQ(CardCount("00100"), 2);
  EXPECT_EQ(CardAt("014027040001", 0), 14);
  EXPECT_EQ(CardAt("014027040001", 4), 0);
  EXPECT_EQ(FindCard("014027040001", 40), 2);
  EXPECT_EQ(FindCard("014027040001", 41), -1);
}

TEST(PileNames, RoundTripAndRejects) {
  const std::pair<std::string, PileRef> names[] = {
      {"Mazzo", {PileGroup::Stock, 0}},        {"Mazzo_Vis", {PileGroup::Stock, 1}},
      {"Mazzo_Waste", {PileGroup::Stock, 2}},  {"Dest01", {PileGroup::Foundation, 0}},
      {"Dest16", {PileGroup::Foundation, 15}}, {"Fila40", {PileGroup::Tableau, 39}},
      {"Appogg12", {PileGroup::Reserve, 11}},
  };
  for (const auto& [name, pile] : names) {
    EXPECT_EQ(PileName(pile), name);
    EXPECT_EQ(ParsePileName(name), pile);
  }
  for (const char* bad :
       {"Dest00", "Dest17", "Fila41", "Appogg13", "Dest_Autoplay01", "Waste", ""}) {
    EXPECT_FALSE(ParsePileName(bad).has_value()) << bad;
  }
}

class PileOperations : public ::testing::Test {
 protected:
  Table table;
};

TEST_F(PileOperations, AppendCardSetsFaceOnlyWhenGiven) {
  AppendCard(table, {PileGroup::Tableau, 2}, 14, FaceDown);
  AppendCard(table, {PileGroup::Tableau, 2}, 27);
  AppendCard(table, {PileGroup::Tableau, 2}, EmptySlot, FaceDown);
  EXPECT_EQ(table.piles.TableauList[2], "014027000");
  EXPECT_FALSE(table.cardTable.IsFaceUp(14));
  EXPECT_TRUE(table.cardTable.IsFaceUp(27));
}

TEST_F(PileOperations, SetTopCardsFacePatterns) {
  const std::string pile = "001002003004005";
  struct Case {
    int n;
    std::string flags;  // expected flag of each card, bottom first
  };
  const Case cases[] = {
      {2, "00011"}, {7, "11111"}, {-1, "10101"}, {-2, "01010"}, {-3, "10000"}, {-4, "00000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    for (CardCode code = 1; code <= 5; ++code) table.cardTable.SetCardFace(code, '0');
    SetTopCardsFace(table.cardTable, pile, c.n, FaceUp);
    std::string flags;
    for (CardCode code = 1; code <= 5; ++code) flags += table.cardTable.FaceFlag(code);
    EXPECT_EQ(flags, c.flags);
  }
}

TEST_F(PileOperations, TopCardOfNamedPiles) {
  table.piles.StockList = {"001002", "003", "004005"};
  table.piles.FoundationList[15] = "006";
  table.piles.TableauList[9] = "007008";
  table.piles.ReserveList[0] = "009";
  EXPECT_EQ(TopCardOfPile(table, "Mazzo"), 2);
  EXPECT_EQ(TopCardOfPile(table, "Mazzo_Vis"), 3);
  EXPECT_EQ(TopCardOfPile(table, "Mazzo_Waste"), 0);  // never read through this path
  EXPECT_EQ(TopCardOfPile(table, "Dest16"), 6);
  EXPECT_EQ(TopCardOfPile(table, "Fila10"), 8);
  EXPECT_EQ(TopCardOfPile(table, "Appogg01"), 9);
  EXPECT_EQ(TopCardOfPile(table, "Appogg02"), 0);
  EXPECT_EQ(TopCardOfPile(table, "Nowhere"), 0);
}

TEST_F(PileOperations, TopOfAnyTableauLooksOnlyAtTheGamesColumns) {
  table.SetParam(gp::TableauColumns, 2);
  table.piles.TableauList[1] = "010011";
  table.piles.TableauList[2] = "012";
  EXPECT_TRUE(IsTopOfAnyTableau(table, 11));
  EXPECT_FALSE(IsTopOfAnyTableau(table, 10));
  EXPECT_FALSE(IsTopOfAnyTableau(table, 12));
}

}  // namespace
}  // namespace quillon
