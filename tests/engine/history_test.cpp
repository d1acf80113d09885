// The move history: snapshots, bracketed and amended steps, step kinds, undo, redo, bookmarks.
#include "engine/history_commands.h"
#include "engine/moves.h"
#include "engine/scoring.h"
#include "play_fixture.h"

namespace quillon::test {
namespace {

constexpr CardCode AceH = 1, TwoH = 2, QueenH = 12, KingS = 52, KingC = 39;

TEST(MoveHistory, SnapshotLinesHoldCodesFacesAndSlots) {
  Table table;
  AppendCard(table, {PileGroup::Tableau, 1}, KingS, FaceDown);
  AppendCard(table, {PileGroup::Tableau, 1}, EmptySlot);
  AppendCard(table, {PileGroup::Tableau, 1}, QueenH, FaceUp);
  EXPECT_EQ(SnapshotLine(table, table.piles.TableauList[1]), "052000000121");
  MoveHistory history;
  history.RecordStep(table);
  const MoveHistory::Lines& lines = history.Main();
  EXPECT_EQ(lines.stock.size(), 3u);
  EXPECT_EQ(lines.foundation.size(), 16u);
  EXPECT_EQ(lines.tableau.size(), 40u);
  EXPECT_EQ(lines.reserve.size(), 12u);
  EXPECT_EQ(lines.tableau[1], "052000000121");
}

TEST(MoveHistory, ABracketedActionIsOneStepAndAmendsRecordNothing) {
  Table table;
  MoveHistory history;
  const auto change = [&](int card) {
    table.piles.TableauList[0] += CardText(card);
    history.RecordStep(table);
  };
  {
    const HistoryStep action(history);
    change(1);
    {
      const HistoryStep nested(history);
      change(2);
    }
    history.SetStepKind(step_kind::StockDealsMany);
    change(3);
  }
  EXPECT_EQ(history.Steps(), 1);
  EXPECT_EQ(history.Main().tableau[0], "0011") << "the position before the first change";
  EXPECT_EQ(history.StepLog(), "002,") << "a kind set inside the bracket stays with the step";
  change(4);
  EXPECT_EQ(history.Steps(), 2) << "outside a bracket every record is a step";
  {
    const AmendLastStep partOfTheMove(history);
    change(5);
    const HistoryStep inside(history);
    change(6);
  }
  EXPECT_EQ(history.Steps(), 2) << "amending changes records no step";
  EXPECT_EQ(history.CountStepKind(step_kind::StockDealsMany), 1);
  {
    const HistoryStep action(history);
    change(7);
  }
  EXPECT_EQ(history.Steps(), 3) << "a new bracket records again";
}

class HistoryTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    Put(Column(0), {KingS, AceH}, "01");
    Put(Column(1), {KingC, QueenH}, "01");
    Put(Column(2), {TwoH});
    UpdateScore(engine);
    dealt = table;
  }
  // Piles and every card's face are those of the other table.
  void ExpectSamePosition(const Table& other) {
    EXPECT_EQ(table.piles.StockList, other.piles.StockList);
    EXPECT_EQ(table.piles.FoundationList, other.piles.FoundationList);
    EXPECT_EQ(table.piles.TableauList, other.piles.TableauList);
    EXPECT_EQ(table.piles.ReserveList, other.piles.ReserveList);
    for (CardCode c = 1; c <= CardCodeCount; ++c) {
      ASSERT_EQ(table.cardTable.FaceFlag(c), other.cardTable.FaceFlag(c)) << "card " << c;
    }
  }
  Table dealt;
};

TEST_F(HistoryTest, UndoAndRedoWalkThroughTheGame) {
  ASSERT_TRUE(
      Moves(engine).MoveCard(AceH, MoveTarget::To(Foundation(0))));  // turns the king of spades up
  ASSERT_TRUE(Moves(engine).MoveCard(TwoH, MoveTarget::To(Foundation(0))));
  const Table afterMoves = table;
  EXPECT_EQ(StoredScore(table), -52 + 10);

  ASSERT_TRUE(Undo(engine));
  ASSERT_TRUE(Undo(engine));
  ExpectSamePosition(dealt);
  EXPECT_FALSE(table.cardTable.IsFaceUp(KingS));
  EXPECT_EQ(StoredScore(table), -52) << "the score follows the position";
  EXPECT_FALSE(Undo(engine)) << "nothing before the deal";
  EXPECT_EQ(engine.history.RedoSteps(), 2);

  ASSERT_TRUE(Redo(engine));
  ASSERT_TRUE(Redo(engine));
  ExpectSamePosition(afterMoves);
  EXPECT_FALSE(Redo(engine));
  EXPECT_GT(view.tableRedraws, 0);
}

TEST_F(HistoryTest, ANewMoveClearsRedo) {
  ASSERT_TRUE(Moves(engine).MoveCard(AceH, MoveTarget::To(Foundation(0))));
  ASSERT_TRUE(Undo(engine));
  ASSERT_EQ(engine.history.RedoSteps(), 1);
  ASSERT_TRUE(Moves(engine).MoveCard(TwoH, MoveTarget::To(Column(3))));
  EXPECT_EQ(engine.history.RedoSteps(), 0);
  EXPECT_FALSE(Redo(engine));
}

TEST_F(HistoryTest, GoToBookmarkReturnsToTheMarkedPosition) {
  ASSERT_TRUE(Moves(engine).MoveCard(AceH, MoveTarget::To(Foundation(0))));
  ASSERT_TRUE(InsertBookmark(engine));
  const Table marked = table;
  ASSERT_TRUE(Moves(engine).MoveCard(TwoH, MoveTarget::To(Foundation(0))));
  ASSERT_TRUE(Moves(engine).MoveCard(QueenH, MoveTarget::To(Column(0))));
  ASSERT_TRUE(GoToBookmark(engine));
  ExpectSamePosition(marked);
  ASSERT_TRUE(Undo(engine));
  ExpectSamePosition(dealt);
  ASSERT_TRUE(GoToBookmark(engine)) << "forward again through the redo history";
  ExpectSamePosition(marked);

  table.SetParam(gp::NoBookmarks, 1);
  EXPECT_FALSE(InsertBookmark(engine));
}

TEST_F(HistoryTest, UndoGivesBackThePass) {
  table.SetParam(gp::StockPasses, -1);
  table.mainGame.SetWord(word::CurrentPass, 1);
  engine.history.RecordStep(table);
  table.mainGame.SetWord(word::CurrentPass, 2);
  ASSERT_TRUE(Undo(engine));
  EXPECT_EQ(table.mainGame.Word(word::CurrentPass), 1);
}

TEST_F(HistoryTest, NothingIsUndoneOutsideAGame) {
  ASSERT_TRUE(Moves(engine).MoveCard(AceH, MoveTarget::To(Foundation(0))));
  ResetHistory(engine, false, true);
  EXPECT_FALSE(Undo(engine));
  EXPECT_EQ(engine.history.Steps(), 1) << "the main history stays without clearPiles";
  ResetHistory(engine, true, false);
  EXPECT_EQ(engine.history.Steps(), 0);
  EXPECT_TRUE(table.piles.TableauList[0].empty());
}

}  // namespace
}  // namespace quillon::test
