#include "deal/new_deal.h"

#include "deal_fixture.h"
#include "tools/deal/deal_tool.h"

namespace quillon::test {
namespace {

class NewDealTest : public DealTest {
 protected:
  void SetUp() override {
    DealTest::SetUp();
    Set(gp::TableauColumns, 7);
    Set(gp::DealStock, 23);  // the last card starts the first foundation
    SetRun(gp::DealTableau, {1, 2, 3, 4, 5, 6, 7});
    SetRun(gp::DealTableauFaceUp, {1, 1, 1, 1, 1, 1, 1});
    Set(gp::BaseMode, 1);
    SetRun(gp::TableauBaseRank, {91, 91, 91, 91, 91, 91, 91});
    table.gameParamsBackup = table.gameParams;
  }
};

TEST_F(NewDealTest, StartsFromAFreshState) {
  table.mainGame.SetWord(word::MoveCount, 2);  // moves of the deal before
  engine.history.RecordStep(table);
  table.stateTicks[0] = 4;  // stock clicks of the deal before
  table.mainGame.SetWord(word::CurrentPass, 3);
  table.mainGame.SetWord(word::DealValue0, 2);
  table.stateFlags.Set(EndCheckPending, 1);
  table.stateFlags.Set(ClockRunning, 1);
  table.Write(pos::Score, "120");
  table.Write(pos::StateField138, "5");
  table.piles.ReserveList[11] = "001";  // a pile the game does not use
  table.randomState = 1;
  PrepareNewDeal(engine, DealChoice::NewRandomDeal);
  EXPECT_EQ(table.Read(pos::DealNumber), "0270195687553");
  EXPECT_EQ(view.captionUpdates, 1);
  EXPECT_EQ(table.mainGame.Word(word::DealNumberDrawn), 1);
  EXPECT_EQ(table.mainGame.Word(word::MoveCount), 0);
  EXPECT_EQ(table.mainGame.Word(word::FirstMoveDone), -1);
  EXPECT_EQ(engine.history.Steps(), 0);
  EXPECT_EQ(table.stateTicks[0], 0);
  EXPECT_EQ(table.mainGame.Word(word::CurrentPass), 1);
  EXPECT_EQ(table.Read(pos::Score), "0");
  EXPECT_EQ(table.Read(pos::StateField138), "0");
  EXPECT_EQ(table.piles.ReserveList[11], "");
  EXPECT_TRUE(table.stateFlags.IsSet(GameInProgress));
  EXPECT_FALSE(table.stateFlags.IsSet(EndCheckPending));
  EXPECT_FALSE(table.stateFlags.IsSet(ClockRunning));
  EXPECT_EQ(CardsDealt(), 52);
  EXPECT_EQ(table.Param(gp::TableauBaseRank), table.Param(gp::FoundationBaseRank) == 1
                                                  ? 13
                                                  : table.Param(gp::FoundationBaseRank) - 1);
}

TEST_F(NewDealTest, EachDealStartsFromTheParametersAsLoaded) {
  PrepareNewDeal(engine, DealChoice::SameNumber);
  EXPECT_NE(table.Param(gp::TableauBaseRank), 91) << "the deal settled the empty-column rank";
  SetDealNumber("9999978000004");
  PrepareNewDeal(engine, DealChoice::SameNumber);
  const CardCode last = Array().back();
  EXPECT_EQ(table.Param(gp::FoundationBaseRank + 5), CardRank(last));
  const int below = CardRank(last) == 1 ? 13 : CardRank(last) - 1;
  EXPECT_EQ(table.Param(gp::TableauBaseRank + 6), below)
      << "settled anew, not from the last deal's value";
}

TEST_F(NewDealTest, TheSameNumberGivesTheSameTable) {
  table.randomState = 77;
  PrepareNewDeal(engine, DealChoice::NewRandomDeal);
  const std::string number = table.Read(pos::DealNumber);
  const std::string first = DumpPiles(table);
  PrepareNewDeal(engine, DealChoice::SameNumber);
  EXPECT_EQ(table.Read(pos::DealNumber), number);
  EXPECT_EQ(DumpPiles(table), first);
  EXPECT_EQ(view.captionUpdates, 1);
}

TEST_F(NewDealTest, DumpedPilesShowNamesCodesAndFaces) {
  Set(gp::TableauColumns, 2);
  SetRun(gp::DealTableau, {2, 1});
  SetRun(gp::DealTableauFaceUp, {1, 1});
  Set(gp::DealStock, 3);
  Set(gp::StockFaceDown, 1);
  Set(gp::TableauSpreading, 8);
  SetDealNumber("0");
  PrepareNewDeal(engine, DealChoice::SameNumber);
  // Deal 0's array starts 002 043 004 020 027 045 029: the stock, the columns, then the
  // first foundation's card.
  EXPECT_EQ(DumpPiles(table),
            "Mazzo 002043004 000\n"
            "Dest01 029 1\n"
            "Fila01 020000027000 0-1-\n"
            "Fila02 045 1\n");
}

}  // namespace
}  // namespace quillon::test
