/*
 * Lays known cards on the piles and checks where LocateCard finds each one, and how LiesIn and
 * LiesOn judge that answer.
 */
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
  // The 000 is a free slot: the search has to go on past it to 31, yet never report the slot
  // itself as a card.
  Put(PileGroup::Tableau, 0, "030000031");
  Put(PileGroup::Tableau, 6, "032");
  Put(PileGroup::Tableau, 7, "033");  // beyond the game's seven columns
  Put(PileGroup::Reserve, 1, "034");
  Put(PileGroup::Reserve, 2, "035");  // beyond the game's two reserves
  const std::optional<PileRef> nowhere;
  const std::vector<std::pair<CardCode, std::optional<PileRef>>> cases = {
      {10, TheStock},
      {11, TheStock},
      {12, TheWaste},
      {13, nowhere},  // the second waste is not searched
      {20, PileRef{PileGroup::Foundation, 3}},
      {21, PileRef{PileGroup::Foundation, 15}},
      {30, PileRef{PileGroup::Tableau, 0}},
      {31, PileRef{PileGroup::Tableau, 0}},
      {32, PileRef{PileGroup::Tableau, 6}},
      {33, nowhere},
      {34, PileRef{PileGroup::Reserve, 1}},
      {35, nowhere},
      {44, nowhere},
      {EmptySlot, nowhere},
  };
  for (const auto& [card, expected] : cases) {
    EXPECT_EQ(LocateCard(table, card), expected) << "card " << card;
  }
  // LiesIn compares only the group, and a card found nowhere is in none. Stock and waste share one
  // group, so telling card 10 from card 12 takes LiesOn, which compares the whole pile.
  EXPECT_TRUE(LiesIn(LocateCard(table, 32), PileGroup::Tableau));
  EXPECT_FALSE(LiesIn(LocateCard(table, 33), PileGroup::Tableau));
  EXPECT_TRUE(LiesOn(LocateCard(table, 12), TheWaste));
  EXPECT_FALSE(LiesOn(LocateCard(table, 10), TheWaste));
}

}  // namespace
}  // namespace quillon::test
