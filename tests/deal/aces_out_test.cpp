#include "deal/aces_out.h"
#include "engine/codes/special_kind.h"

#include "deal/deal_codes.h"
#include "deal_fixture.h"
#include "engine/codes/code_of.h"
#include "engine/codes/direction.h"
#include "engine/codes/rule_code.h"
#include "engine/ranks.h"

namespace quillon::test {
namespace {

// Procedure A and the aces' replacement, run on piles laid by hand.
class AcesOutTest : public DealTest {
 protected:
  void SetUp() override {
    DealTest::SetUp();
    Set(gp::TableauColumns, 10);
    Set(gp::Reserves, 2);
    Set(gp::Foundations, 8);
    for (int k = 0; k < 8; ++k) {
      Set(gp::FoundationBaseRank + k, Ace);
      Set(gp::FoundationDirection + k, CodeValue(Direction::Up));
      Set(gp::FoundationRule + k, CodeValue(RuleCode::InSuit));
    }
  }
  void Lay(PileGroup group, int index, const std::string& pile) {
    table.piles.Pile(PileRef{group, index}) = pile;
  }
  void PlayOut() {
    DealContext deal(engine, {});
    PlayAcesOut(deal);
  }
};

TEST_F(AcesOutTest, RowByRowAndColumnByColumnVisitInTheirOrder) {
  Set(gp::FoundationStart, foundation_start::AcesOut);
  for (const auto& [byColumn, foundation, column0] :
       std::vector<std::tuple<int, std::string, std::string>>{{0, "001002003", "005"},
                                                              {1, "001002", "005003"}}) {
    Lay(PileGroup::Foundation, 0, "001");
    Lay(PileGroup::Tableau, 0, "005003");
    Lay(PileGroup::Tableau, 1, "002004");
    Set(gp::FoundationsFillByColumn, byColumn);
    PlayOut();
    EXPECT_EQ(Foundation(0), foundation) << (byColumn ? "column by column" : "row by row");
    EXPECT_EQ(Column(0), column0);
    EXPECT_EQ(Column(1), "004") << "the place of a played card is visited again";
  }
}

TEST_F(AcesOutTest, TheFirstStartChoosesTheFoundationsOffered) {
  struct Case {
    int start;
    std::vector<std::string> columns;  // what is left in columns 1, 2, 4, 6
  };
  // With row-by-row visits a card's place is its column: places 0..3 reach foundations 0..3,
  // places 6..9 foundations 4..7, other places all eight (start 95).
  const std::vector<Case> cases = {
      {foundation_start::AcesOut, {"", "", "", ""}},
      {foundation_start::AcesOutOwnColumn, {"015", "", "028", "002"}},
      {foundation_start::KingsAndAcesOut, {"015", "", "", ""}},
  };
  for (const Case& c : cases) {
    table.piles.Clear();
    Lay(PileGroup::Foundation, 2, "040");
    Lay(PileGroup::Foundation, 4, "001");
    Lay(PileGroup::Foundation, 5, "014");
    Lay(PileGroup::Foundation, 6, "027");
    Lay(PileGroup::Tableau, 1, "015");  // 2 of diamonds: foundation 5 takes it
    Lay(PileGroup::Tableau, 2, "041");  // 2 of spades: foundation 2
    Lay(PileGroup::Tableau, 4, "028");  // 2 of clubs: foundation 6
    Lay(PileGroup::Tableau, 6, "002");  // 2 of hearts: foundation 4
    Set(gp::FoundationStart, c.start);
    PlayOut();
    EXPECT_EQ((std::vector<std::string>{Column(1), Column(2), Column(4), Column(6)}), c.columns)
        << "start " << c.start;
  }
}

TEST_F(AcesOutTest, TableauAcesAreReplacedFromTheStockThenTheWaste) {
  Set(gp::FoundationStart, foundation_start::TableauAcesReplaced);
  Lay(PileGroup::Tableau, 0, "001020");
  Lay(PileGroup::Tableau, 1, "005014");
  Lay(PileGroup::Stock, StockIndex, "031");
  Lay(PileGroup::Stock, WasteIndex, "032033");
  table.cardTable.SetCardFace(31, FaceDown);
  PlayOut();
  EXPECT_EQ(Foundation(0), "001");
  EXPECT_EQ(Foundation(1), "014");
  EXPECT_EQ(Column(0), "031020");
  EXPECT_EQ(Column(1), "005033");
  EXPECT_TRUE(table.cardTable.IsFaceUp(31));
  EXPECT_EQ(Stock(), "");
  EXPECT_EQ(Waste(), "032");
}

TEST_F(AcesOutTest, ReserveAcesArePlayedInSuitAndTheRulesMadeAlike) {
  Set(gp::FoundationStart, foundation_start::ReserveAcesReplaced);
  Set(gp::FoundationRule, CodeValue(RuleCode::AlternateColour));
  Set(gp::FoundationRule + 1, CodeValue(RuleCode::AnySuit));
  Lay(PileGroup::Reserve, 0, "030001");
  Lay(PileGroup::Reserve, 1, "040");
  Lay(PileGroup::Stock, StockIndex, "010011");
  PlayOut();
  EXPECT_EQ(Foundation(0), "040");
  EXPECT_EQ(Foundation(1), "001");
  EXPECT_EQ(Reserve(0), "030010");
  EXPECT_EQ(Reserve(1), "011");
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(table.Param(gp::FoundationRule + k), CodeValue(RuleCode::AlternateColour));
}

TEST_F(DealTest, ReserveAcesStartTheFoundations) {
  Set(gp::SpecialGame, static_cast<int>(SpecialKind::ReserveAces));
  Set(gp::Cards, 104);
  Set(gp::Foundations, 8);
  Set(gp::Reserves, 1);
  Set(gp::DealReserve, 13);
  Set(gp::DealWaste, 91);
  for (const std::string number : {"0", "1234567890123", "9999978000004", "31415926535"}) {
    SetDealNumber(number);
    Deal();
    EXPECT_EQ(CardRank(CardAt(Foundation(0), 0)), Ace) << "deal " << number;
    for (int k = 0; k < 8; ++k) {
      EXPECT_LE(CardCount(Foundation(k)), 1);
      for (CardCode c : Codes(Foundation(k))) EXPECT_EQ(CardRank(c), Ace);
    }
    EXPECT_EQ(CardCount(Reserve(0)), 13) << "deal " << number;
    EXPECT_EQ(Faces(Reserve(0)), std::string(13, '1'));
    for (CardCode c : Codes(Reserve(0))) EXPECT_NE(CardRank(c), Ace);
    EXPECT_EQ(CardsDealt(), 104);
    EXPECT_TRUE(NoCardTwice());
  }
}

TEST_F(DealTest, HeartsCourtStepOfItsGame) {
  Set(gp::SpecialGame, static_cast<int>(SpecialKind::HeartsCourt));
  Set(gp::TableauColumns, 4);
  Set(gp::StockFaceDown, 1);
  SetRun(gp::DealTableau, {5, 5, 5, 5});
  Set(gp::DealStock, 32);
  Deal();
  EXPECT_EQ(CardAt(Stock(), 0), 13) << "the king of hearts under the stock";
  EXPECT_FALSE(table.cardTable.IsFaceUp(13));
  EXPECT_EQ(TopCode(Column(0)), 12) << "the queen of hearts on column 0";
  EXPECT_TRUE(table.cardTable.IsFaceUp(12));
  EXPECT_EQ(CardsDealt(), 52);
  EXPECT_TRUE(NoCardTwice());
}

TEST_F(DealTest, AnUnknownCardCountDealsFreeSlotsOnly) {
  Set(gp::Cards, 60);
  Set(gp::TableauColumns, 2);
  SetRun(gp::DealTableau, {3, 3});
  Deal();
  EXPECT_EQ(Column(0), "000000000");
  EXPECT_EQ(CardsDealt(), 0);
  EXPECT_EQ(view.messages, std::vector<std::string>{"Error 01 - fnGameNumberCardsArray"});
}

}  // namespace
}  // namespace quillon::test
