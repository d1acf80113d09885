// Moves between piles and what follows them: uncovered cards turned up, finished sequences
// sent out, the first-move switches.
#include "engine/moves.h"
#include "engine/carried_cards.h"
#include "engine/codes/code_of.h"
#include "engine/codes/rule_code.h"
#include "engine/ranks.h"
#include "play_fixture.h"

namespace quillon::test {
namespace {

constexpr CardCode AceH = 1, ThreeH = 3, QueenH = 12, KingH = 13;
constexpr CardCode AceC = 27, TwoC = 28, JackC = 37, KingC = 39;
constexpr CardCode KingS = 52;

TEST_F(PlayTest, ARunKeepsItsOrderAndEveryCardLandsFaceUp) {
  Put(Column(0), {KingC, QueenH, JackC}, "011");
  Put(Column(1), {});
  CarryCards(engine, QueenH, false);
  ASSERT_TRUE(Moves(engine).MoveCard(QueenH, MoveTarget::To(Column(1))));
  EXPECT_EQ(Pile(Column(1)), "012037");
  EXPECT_TRUE(table.cardTable.IsFaceUp(QueenH) && table.cardTable.IsFaceUp(JackC));
  EXPECT_TRUE(table.cardTable.IsFaceUp(KingC)) << "the uncovered king turned up";
  EXPECT_EQ(engine.history.Steps(), 1) << "turning up belongs to the move";
  const MoveHistory::Lines& step = engine.history.Main();
  EXPECT_EQ(step.tableau[0], "039001210371") << "the step holds the position before the move";
  EXPECT_EQ(step.tableau[1], "");
}

TEST_F(PlayTest, UncoveredCardsStayDownWhenTheSettingsSaySo) {
  struct Case {
    const char* automatic;
    int gameSwitch;
    bool autoplay;
    bool turned;
  };
  const Case cases[] = {
      {"Y", 1, false, true}, {"N", 1, false, false}, {"Y", 0, false, false}, {"Y", 1, true, false}};
  for (const Case& c : cases) {
    Put(Column(0), {KingC, QueenH}, "01");
    Put(Column(1), {KingS});
    table.Write(pos::AutomaticFaceUp, c.automatic);
    table.SetParam(gp::AutoFaceUp, c.gameSwitch);
    engine.autoplayActive = c.autoplay;
    ASSERT_TRUE(Moves(engine).MoveCard(QueenH, MoveTarget::To(Column(1))));
    EXPECT_EQ(table.cardTable.IsFaceUp(KingC), c.turned)
        << c.automatic << c.gameSwitch << c.autoplay;
  }
}

TEST_F(PlayTest, EveryKindOfPileTakesACard) {
  struct Case {
    MoveTarget target;
    PileRef pile;
  };
  const Case cases[] = {{MoveTarget::To(Foundation(1)), Foundation(1)},
                        {MoveTarget::ByAutoplay(Foundation(2)), Foundation(2)},
                        {MoveTarget::To(Column(3)), Column(3)},
                        {MoveTarget::To(Reserve(1)), Reserve(1)},
                        {MoveTarget::To(Waste()), Waste()},
                        {MoveTarget::To(TheSecondWaste), TheSecondWaste}};
  for (const Case& c : cases) {
    table.piles.Clear();
    Put(Column(0), {KingS, AceH});
    ASSERT_TRUE(Moves(engine).MoveCard(AceH, c.target)) << PileName(c.pile);
    EXPECT_EQ(Pile(c.pile), "001") << PileName(c.pile);
    EXPECT_EQ(Pile(Column(0)), "052") << PileName(c.pile);
  }
  EXPECT_FALSE(Moves(engine).MoveCard(AceH, MoveTarget::To(TheStock))) << "the stock takes no card";
  EXPECT_FALSE(Moves(engine).MoveCard(ThreeH, MoveTarget::To(Column(0))))
      << "a card that lies nowhere";
}

TEST_F(PlayTest, ColumnsWithFixedPlacesKeepAGap) {
  table.SetParam(gp::TableauSpreading, 12);
  Put(Column(0), {KingS, AceH, KingH});
  ASSERT_TRUE(Moves(engine).MoveCard(AceH, MoveTarget::To(Foundation(0))));
  EXPECT_EQ(Pile(Column(0)), "052000013");
}

TEST_F(PlayTest, TheFirstMoveSwitches) {
  table.SetParam(gp::MoveGroupingA, 1);
  Put(Column(0), {KingS, AceH});
  Put(Waste(), {TwoC});
  EXPECT_FALSE(Moves(engine).MoveCard(AceH, MoveTarget::To(Column(1))));
  EXPECT_FALSE(Moves(engine).MoveCard(TwoC, MoveTarget::To(Foundation(0))))
      << "only a tableau card";
  EXPECT_EQ(table.mainGame.Word(word::MoveCount), 0);
  EXPECT_TRUE(Moves(engine).MoveCard(AceH, MoveTarget::To(Foundation(0))));
  EXPECT_TRUE(Moves(engine).MoveCard(TwoC, MoveTarget::To(Column(1))));

  table.piles.Clear();
  table.SetParam(gp::MoveGroupingA, 0);
  table.SetParam(gp::MoveGroupingB, 1);
  table.mainGame.SetWord(word::MoveCount, 0);
  Put(Column(0), {KingS, AceH});
  Put(Stock(), {TwoC, JackC, QueenH}, "000");
  ASSERT_TRUE(Moves(engine).MoveCard(AceH, MoveTarget::To(Foundation(0))));
  EXPECT_EQ(Pile(Column(1)), "012") << "the spaces are filled after the first move";
  EXPECT_EQ(Pile(Column(3)), "028");
  EXPECT_EQ(table.mainGame.Word(word::MoveCount), 2);
}

TEST_F(PlayTest, AFinishedSequenceGoesOut) {
  struct Case {
    int foundationBase;
    int columnRule;
    bool oneSuit;
    bool goesOut;
  };
  const Case cases[] = {
      {82, CodeValue(RuleCode::AnySuit), false, true},
      {97, CodeValue(RuleCode::AnySuit), false, false},
      {97, CodeValue(RuleCode::AnySuit), true, true},
      {82, CodeValue(RuleCode::InSuit), false, false},
      {98, CodeValue(RuleCode::AnySuit), true, true},
      {0, CodeValue(RuleCode::AnySuit), true, false},
  };
  for (const Case& c : cases) {
    table.piles.Clear();
    engine.history.Clear();
    for (int f = 0; f < 4; ++f) table.SetParam(gp::FoundationBaseRank + f, c.foundationBase);
    table.SetParam(gp::TableauRule, c.columnRule);
    // King down to two of hearts and spades by turns (or all hearts) on column 0 over a
    // face-down card, and the ace that finishes it on column 2.
    constexpr CardCode Below = 20;
    Put(Column(0), {Below}, "0");
    for (int rank = 13; rank >= 2; --rank) {
      const int suit = c.oneSuit ? 0 : rank % 2 * 3;
      AppendCard(table, Column(0), suit * 13 + rank, FaceUp);
    }
    Put(Column(1), {KingS});
    const CardCode ace = c.oneSuit ? AceH : AceC;
    Put(Column(2), {ace});
    const PileString before = Pile(Column(0));
    ASSERT_TRUE(Moves(engine).MoveCard(ace, MoveTarget::To(Column(0))));
    EXPECT_EQ(CardCount(Pile(Foundation(0))), c.goesOut ? 13 : 0) << c.foundationBase;
    EXPECT_EQ(Pile(Column(0)), c.goesOut ? "020" : before + CardText(ace)) << c.foundationBase;
    EXPECT_EQ(table.cardTable.IsFaceUp(Below), c.goesOut) << "the card below turns up";
    EXPECT_EQ(engine.history.Steps(), 1) << "the move and its follow-ups are one step";
  }
}

TEST_F(PlayTest, FaceUpCardIsAStepOfItsOwn) {
  Put(Column(0), {KingS}, "0");
  Moves(engine).FaceUpCard(KingS);
  EXPECT_TRUE(table.cardTable.IsFaceUp(KingS));
  ASSERT_EQ(engine.history.Steps(), 1);
  EXPECT_EQ(engine.history.Main().tableau[0], "0520");
}

}  // namespace
}  // namespace quillon::test
