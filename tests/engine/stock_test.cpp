// The stock: turning cards, redeals by press and release with the pass limit, and rows dealt.
#include <string>

#include "engine/history_commands.h"
#include "engine/stock_rules.h"
#include "play_fixture.h"

namespace quillon::test {
namespace {

class StockTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    table.SetParam(gp::StockTurnsToWaste, 1);
    table.SetParam(gp::StockTurnCount, 1);
    table.SetParam(gp::StockFaceDown, 1);
  }
  // A press on the stock and its release, as a click makes them.
  void Click() {
    StockRules stock(engine);
    stock.StockClick();
    stock.StockRelease();
  }
  int Pass() const { return table.mainGame.Word(word::CurrentPass); }
  void DealStock(int cards) {
    table.piles.StockList[StockIndex].clear();
    for (int c = 1; c <= cards; ++c) AppendCard(table, Stock(), c, FaceDown);
  }
};

TEST_F(StockTest, TurnedCardsComeBackInTheirFirstOrderAfterARedeal) {
  table.SetParam(gp::StockPasses, 2);
  DealStock(3);
  Click();
  EXPECT_EQ(Pile(Waste()), "003");
  EXPECT_TRUE(table.cardTable.IsFaceUp(3));
  Click();
  Click();
  EXPECT_EQ(Pile(Waste()), "003002001");
  EXPECT_TRUE(Pile(Stock()).empty());
  Click();  // the redeal
  EXPECT_EQ(Pass(), 2);
  EXPECT_EQ(Pile(Stock()), "001002003");
  EXPECT_FALSE(table.cardTable.IsFaceUp(3)) << "the stock shows backs";
  Click();
  EXPECT_EQ(Pile(Waste()), "003") << "the first card turned comes first again";
}

TEST_F(StockTest, ThePassLimit) {
  struct Case {
    int passes;
    int redeals;  // redeals made before the stock stays empty (of five tries)
  };
  const Case cases[] = {{0, 0}, {1, 0}, {3, 2}, {-1, 5}};
  for (const Case& c : cases) {
    table.SetParam(gp::StockPasses, c.passes);
    table.mainGame.SetWord(word::CurrentPass, 1);
    table.piles.Clear();
    DealStock(2);
    int redeals = 0;
    for (int round = 0; round < 5; ++round) {
      Click();
      Click();
      const int before = Pass();
      Click();
      if (Pass() > before) ++redeals;
    }
    EXPECT_EQ(redeals, c.redeals) << "passes " << c.passes;
  }
}

TEST_F(StockTest, ASingleWasteCardIsNotTurnedBack) {
  table.SetParam(gp::StockPasses, -1);
  DealStock(1);
  Click();
  Click();
  EXPECT_EQ(Pass(), 1);
  EXPECT_EQ(Pile(Waste()), "001");
}

TEST_F(StockTest, LeavingThePressedStockCancelsTheRedeal) {
  table.SetParam(gp::StockPasses, -1);
  Put(Waste(), {1, 2});
  StockRules stock(engine);
  stock.StockClick();
  EXPECT_EQ(table.mainGame.Word(word::StockPressed), 1);
  stock.CancelStockPress();
  stock.StockRelease();
  EXPECT_EQ(Pass(), 1);
  EXPECT_EQ(Pile(Waste()), "001002");
  EXPECT_EQ(engine.history.Steps(), 0);
}

TEST_F(StockTest, ThreeAtATimeTurnsWhatIsLeft) {
  table.SetParam(gp::StockTurnCount, 3);
  DealStock(5);
  Click();
  EXPECT_EQ(Pile(Waste()), "005004003");
  Click();
  EXPECT_EQ(Pile(Waste()), "005004003002001");
  EXPECT_EQ(engine.history.Steps(), 2) << "one step per click";
  ASSERT_TRUE(Undo(engine));
  EXPECT_EQ(Pile(Stock()), "001002");
}

TEST_F(StockTest, ARowIsDealtOnlyWhenNoColumnIsEmpty) {
  table.SetParam(gp::StockTurnsToWaste, 0);
  for (int i = 0; i < 4; ++i) table.SetParam(gp::TableauStockDeal + i, 2);
  DealStock(6);
  Put(Column(0), {20});
  Put(Column(1), {21});
  Put(Column(2), {22});
  Click();
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0], "Fill in any gaps in the tableau before dealing.");
  EXPECT_EQ(CardCount(Pile(Stock())), 6);
  Put(Column(3), {23});
  Click();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(CardCount(Pile(Column(i))), 2) << i;
  EXPECT_TRUE(table.cardTable.IsFaceUp(6)) << "dealt cards land face up";
  EXPECT_EQ(engine.history.Steps(), 1);
  Click();
  EXPECT_TRUE(Pile(Stock()).empty());
  EXPECT_EQ(Pile(Column(1)), "021005001") << "the row stops when the stock runs out";
  EXPECT_EQ(Pile(Column(2)), "022004");
}

TEST_F(StockTest, DealCodesOfARow) {
  table.SetParam(gp::StockTurnsToWaste, 0);
  const int codes[] = {1, 6, 7, 0};
  for (int i = 0; i < 4; ++i) table.SetParam(gp::TableauStockDeal + i, codes[i]);
  DealStock(4);
  Put(Column(0), {20});
  Put(Column(1), {21});
  Click();
  EXPECT_EQ(Pile(Column(0)), "020004");
  EXPECT_EQ(Pile(Column(1)), "021003");
  EXPECT_FALSE(table.cardTable.IsFaceUp(3)) << "code 6 deals face down";
  EXPECT_TRUE(Pile(Column(2)).empty()) << "code 7 skips an empty column";
  EXPECT_TRUE(Pile(Column(3)).empty()) << "code 0 gives nothing";
}

TEST_F(StockTest, ThreeCardsToAlternateReservesAreOneStep) {
  table.SetParam(gp::StockTurnsToWaste, 0);
  table.SetParam(gp::ReserveStockDeal, 4);
  table.SetParam(gp::ReserveStockDeal + 1, 4);
  DealStock(6);
  Click();
  EXPECT_EQ(Pile(Reserve(0)), "006005004");
  Click();
  EXPECT_EQ(Pile(Reserve(1)), "003002001");
  EXPECT_EQ(engine.history.Steps(), 2);
  EXPECT_EQ(engine.history.StepLog(), "002,002,");
  ASSERT_TRUE(Undo(engine));
  EXPECT_TRUE(Pile(Reserve(1)).empty());
  EXPECT_EQ(table.stateTicks[0], 1) << "the click counter goes back with the step";
}

TEST_F(StockTest, ColumnsAreToppedUpToThreeAndTheWasteTurnsBackOnTheWay) {
  table.SetParam(gp::StockPasses, 2);
  for (int i = 0; i < 4; ++i) table.SetParam(gp::TableauStockDeal + i, 9);
  DealStock(3);
  Put(Waste(), {20, 21});
  Put(Column(0), {30, 31, 32});
  Put(Column(1), {33, 34});
  Put(Column(2), {35, 36, 37});
  Put(Column(3), {38, 39, 40});
  Click();
  EXPECT_EQ(Pile(Column(1)), "033034003");
  EXPECT_EQ(Pile(Waste()), "020021002") << "then one card is turned";
  EXPECT_EQ(engine.history.Steps(), 1);

  Put(Column(3), {});
  Click();
  EXPECT_EQ(Pile(Column(3)), "001020021") << "the waste went back to deal on";
  EXPECT_EQ(Pile(Stock()), "002");
  EXPECT_EQ(Pass(), 2);
  EXPECT_TRUE(Pile(Waste()).empty()) << "no card is turned after a redeal";
  EXPECT_EQ(engine.history.Steps(), 2);
  ASSERT_TRUE(Undo(engine));
  EXPECT_EQ(Pass(), 1);
  EXPECT_EQ(Pile(Waste()), "020021002");
}

}  // namespace
}  // namespace quillon::test
