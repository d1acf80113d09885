#include "deal/deal_codes.h"
#include "deal_fixture.h"
#include "engine/codes/special_kind.h"
#include "engine/ranks.h"

namespace quillon::test {
namespace {

// Every card that is not placed by the foundation starts goes to the stock, so that the
// whole deck can be checked after each deal.
class FoundationStartTest : public DealTest {
 protected:
  void SetUp() override {
    DealTest::SetUp();
    Set(gp::DealStock, 52);
  }
  CardCode FirstOf(const CardArray& cards, int rank) {
    return *std::find_if(cards.begin(), cards.end(),
                         [rank](CardCode c) { return CardRank(c) == rank; });
  }
};

struct StartCase {
  int start;
  int foundation;
  CardCode expected;  // 0: the foundation stays empty
};

TEST_F(FoundationStartTest, EachStartCodeNamesItsCard) {
  const CardArray cards = Array();
  const std::vector<StartCase> cases = {
      {foundation_start::None, 1, 0},
      {foundation_start::FrontCard, 0, cards.front()},
      {51, 2, FirstOf(cards, Ace)},
      {63, 1, FirstOf(cards, King)},
      {57, 3, FirstOf(cards, 7)},
      {foundation_start::AcesOut, 2, 27},
      {foundation_start::AcesOutOwnColumn, 3, 40},
      {foundation_start::KingsAndAcesOut, 1, 26},
      {foundation_start::KingsAndAcesOut, 5, 14},
      {foundation_start::TableauAcesReplaced, 0, 0},
      {foundation_start::ReserveAcesReplaced, 0, 0},
      {105, 2, 5},
      {3, 1, 16},
      {153, 0, 0},  // a code of the third deck is not in a one-deck game
      {-20, 0, 0},
  };
  Set(gp::Foundations, 8);
  for (const StartCase& c : cases) {
    SetRun(gp::FoundationStart, std::vector<int>(8, 0));
    SetRun(gp::FoundationBaseRank, std::vector<int>(8, 0));
    Set(gp::FoundationStart + c.foundation, c.start);
    Deal();
    EXPECT_EQ(Codes(Foundation(c.foundation)),
              c.expected ? std::vector<CardCode>{c.expected} : std::vector<CardCode>{})
        << "start " << c.start << " on foundation " << c.foundation;
    EXPECT_EQ(table.Param(gp::FoundationBaseRank + c.foundation),
              c.expected ? CardRank(c.expected) : 0)
        << "start " << c.start;
    EXPECT_EQ(Faces(Foundation(c.foundation)), c.expected ? "1" : "");
    EXPECT_EQ(CardsDealt(), 52) << "start " << c.start;
    EXPECT_TRUE(NoCardTwice()) << "start " << c.start;
  }
}

TEST_F(FoundationStartTest, FrontCardInTheNextSuits) {
  const CardCode front = Array().front();
  SetRun(gp::FoundationStart, {91, 91, 91});
  Deal();
  for (int k = 0; k < 3; ++k) {
    CardCode expected = front + 13 * (k + 1);
    if (expected > 52) expected %= 52;
    EXPECT_EQ(Codes(Foundation(k)), std::vector<CardCode>{expected}) << "foundation " << k;
    EXPECT_EQ(CardRank(expected), CardRank(front));
  }
  EXPECT_EQ(CardsDealt(), 52);
}

TEST_F(FoundationStartTest, NewSuitsAndNewRanks) {
  SetRun(gp::FoundationStart, {21, 21, 21, 21});
  Deal();
  std::set<int> suits;
  for (int k = 0; k < 4; ++k) suits.insert(CardSuit(CardAt(Foundation(k), 0)));
  EXPECT_EQ(suits.size(), 4u);

  SetRun(gp::FoundationStart, {22, 22, 22, 22});
  Deal();
  std::set<int> ranks;
  for (int k = 0; k < 4; ++k) ranks.insert(CardRank(CardAt(Foundation(k), 0)));
  EXPECT_EQ(ranks.size(), 4u);
  EXPECT_FALSE(ranks.contains(King));
  EXPECT_EQ(CardCount(Foundation(0)) + CardCount(Foundation(3)), 2);
}

TEST_F(FoundationStartTest, BaseOfTheFirstFoundation) {
  SetRun(gp::FoundationStart, {51, 92});
  Set(gp::FoundationBaseRank + 1, 9);
  Deal();
  EXPECT_EQ(Foundation(1), "");
  EXPECT_EQ(table.Param(gp::FoundationBaseRank + 1), Ace);
}

TEST_F(FoundationStartTest, RanksTwoToNineOnEightFoundations) {
  Set(gp::Foundations, 8);
  Set(gp::FoundationStart, foundation_start::TwoToNine);
  const CardArray cards = Array();
  Deal();
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(Codes(Foundation(k)), std::vector<CardCode>{FirstOf(cards, k + 2)})
        << "foundation " << k;
    EXPECT_EQ(table.Param(gp::FoundationBaseRank + k), k + 2);
  }
  Set(gp::Foundations, 3);
  Deal();
  EXPECT_EQ(Foundation(3), "") << "no card goes to a foundation the game does not have";
  EXPECT_EQ(CardsDealt(), 52);
}

TEST_F(FoundationStartTest, DoubledBasesOfTheSecondHalf) {
  Set(gp::Foundations, 8);
  Set(gp::SpecialGame, static_cast<int>(SpecialKind::DoubledBases));
  SetRun(gp::FoundationBaseRank, {1, 2, 7, 13, 0, 0, 0, 0});
  Deal();
  const std::vector<int> doubled = {2, 4, 1, 13};  // 2 x 7 = 14 wraps to 1, 2 x 13 = 26 to 13
  for (int k = 4; k < 8; ++k)
    EXPECT_EQ(table.Param(gp::FoundationBaseRank + k), doubled[static_cast<std::size_t>(k - 4)]);
}

TEST_F(FoundationStartTest, AllCardsOfTheFrontRank) {
  Set(gp::Cards, 104);
  Set(gp::Foundations, 8);
  Set(gp::DealStock, 104);
  Set(gp::BaseMode, base_mode::AllOfFrontRank);
  const CardArray cards = Array();
  Deal();
  const int rank = CardRank(cards.front());
  EXPECT_EQ(CardAt(Foundation(0), 0), cards.front());
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(CardRank(CardAt(Foundation(k), 0)), rank) << "foundation " << k;
  }
  for (int k = 0; k < MaxFoundations; ++k) EXPECT_EQ(table.Param(gp::FoundationBaseRank + k), rank);
  EXPECT_EQ(CardsDealt(), 104);
}

TEST_F(FoundationStartTest, CardLaidOnTheSecondWaste) {
  for (const auto& [parameter, card] :
       std::vector<std::pair<int, CardCode>>{{7, 7}, {140, 40}, {100, 100}}) {
    Set(gp::SecondWasteCard, parameter);
    Deal();
    const std::string expected = card <= 52 ? CardText(card) : "";
    EXPECT_EQ(table.piles.StockList[SecondWasteIndex], expected) << "parameter " << parameter;
    EXPECT_EQ(CardsDealt(), 52);
  }
}

}  // namespace
}  // namespace quillon::test
