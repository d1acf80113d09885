#include "deal_fixture.h"

namespace quillon::test {
namespace {

// Klondike's deal: 24 cards to the stock, columns of 1..7 cards with the top card face up.
class KlondikeDealTest : public DealTest {
 protected:
  void SetUp() override {
    DealTest::SetUp();
    Set(gp::TableauColumns, 7);
    Set(gp::StockFaceDown, 1);
    Set(gp::DealStock, 24);
    SetRun(gp::DealTableau, {1, 2, 3, 4, 5, 6, 7});
    SetRun(gp::DealTableauFaceUp, {1, 1, 1, 1, 1, 1, 1});
  }
};

TEST_F(KlondikeDealTest, PilesTakeConsecutiveRunsOfTheArray) {
  const std::string array = CardArrayText(Array());
  Deal();
  EXPECT_EQ(Stock(), array.substr(0, 24 * 3)) << "the stock is dealt first";
  EXPECT_EQ(Faces(Stock()), std::string(24, '0'));
  std::size_t at = 24 * 3;
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(Column(k), array.substr(at, static_cast<std::size_t>(k + 1) * 3)) << "column " << k;
    EXPECT_EQ(Faces(Column(k)), std::string(static_cast<std::size_t>(k), '0') + "1")
        << "column " << k;
    at += static_cast<std::size_t>(k + 1) * 3;
  }
  EXPECT_EQ(CardsDealt(), 52);
  EXPECT_TRUE(NoCardTwice());
}

TEST_F(KlondikeDealTest, AStockSwitchOfZeroDealsTheStockFaceUp) {
  Set(gp::StockFaceDown, 0);
  Deal();
  EXPECT_EQ(Faces(Stock()), std::string(24, '1'));
}

TEST_F(KlondikeDealTest, ADealLeavesNoFaceFlagOfTheDealBefore) {
  Deal();
  SetDealNumber("0");
  Deal();
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(Faces(Column(k)), std::string(static_cast<std::size_t>(k), '0') + "1");
  EXPECT_EQ(Faces(Stock()), std::string(24, '0'));
}

TEST_F(DealTest, FaceUpCountsAndPatterns) {
  Set(gp::TableauColumns, 1);
  Set(gp::DealTableau, 5);
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "00000"},  {1, "00001"},  {3, "00111"},  {5, "11111"},  {9, "11111"},
      {-1, "10101"}, {-2, "01010"}, {-3, "10000"}, {-4, "00000"},
  };
  for (const auto& [faceUp, faces] : cases) {
    Set(gp::DealTableauFaceUp, faceUp);
    Deal();
    EXPECT_EQ(Faces(Column(0)), faces) << "face-up count " << faceUp;
  }
}

TEST_F(DealTest, EveryKindOfPileInItsTurn) {
  Set(gp::TableauColumns, 3);
  Set(gp::Reserves, 2);
  Set(gp::StockFaceDown, 1);
  SetRun(gp::DealTableau, {2, 1013, 1501});
  SetRun(gp::DealTableauFaceUp, {1, 1, 1});
  Set(gp::DealStock, 10);
  Set(gp::DealWaste, 3);
  Set(gp::DealSecondWaste, 2);
  SetRun(gp::DealReserve, {4, 5});
  SetRun(gp::DealReserveFaceUp, {-1, 2});
  const CardArray cards = Array();
  Deal();
  // Column 1 takes the first king before anything else; the joker is dealt though the deck
  // has none.
  const CardCode king =
      *std::find_if(cards.begin(), cards.end(), [](CardCode c) { return CardRank(c) == 13; });
  EXPECT_EQ(Codes(Column(1)), std::vector<CardCode>{king});
  EXPECT_EQ(Column(2), "209");
  EXPECT_EQ(Faces(Column(2)), "1");
  CardArray rest = cards;
  rest.erase(std::find(rest.begin(), rest.end(), king));
  auto next = [&rest](std::size_t n) {
    const CardArray run(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(n));
    rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(n));
    return CardArrayText(run);
  };
  EXPECT_EQ(Stock(), next(10));
  EXPECT_EQ(Waste(), next(3));
  EXPECT_EQ(Faces(Waste()), "111");
  EXPECT_EQ(Column(0), next(2));
  EXPECT_EQ(Faces(Column(0)), "01");
  EXPECT_EQ(table.piles.StockList[SecondWasteIndex], next(2));
  EXPECT_EQ(Faces(table.piles.StockList[SecondWasteIndex]), "11");
  EXPECT_EQ(Reserve(0), next(4));
  EXPECT_EQ(Faces(Reserve(0)), "1010");
  EXPECT_EQ(Reserve(1), next(5));
  EXPECT_EQ(Faces(Reserve(1)), "00011");
  EXPECT_EQ(CardsDealt(), 1 + 1 + 10 + 3 + 2 + 2 + 4 + 5);
}

TEST_F(DealTest, CountsBeyondTheCardsLeftTakeWhatIsLeft) {
  Set(gp::TableauColumns, 2);
  Set(gp::Reserves, 1);
  SetRun(gp::DealTableau, {50, 1000});
  Set(gp::DealReserve, 7);
  Set(gp::DealTableau + 2, 9);  // a column the game does not have
  Deal();
  EXPECT_EQ(CardCount(Column(0)), 50);
  EXPECT_EQ(CardCount(Column(1)), 2);
  EXPECT_EQ(Reserve(0), "");
  EXPECT_EQ(Column(2), "") << "piles beyond the game's counts stay empty";
  EXPECT_EQ(CardsDealt(), 52);
}

}  // namespace
}  // namespace quillon::test
