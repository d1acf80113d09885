// Drops onto columns, foundations and reserves, the run rules, and the drop resolution.
#include <vector>

#include "engine/building_rules.h"
#include "engine/carried_cards.h"
#include "engine/codes/code_of.h"
#include "engine/codes/reserve_rule.h"
#include "engine/codes/rule_code.h"
#include "engine/codes/run_carrying.h"
#include "engine/codes/run_order.h"
#include "engine/ranks.h"
#include "play_fixture.h"

namespace quillon::test {
namespace {

constexpr CardCode AceH = 1, TwoH = 2, FiveH = 5, SixH = 6, QueenH = 12, KingH = 13;
constexpr CardCode AceD = 14;
constexpr CardCode ThreeC = 29, FourC = 30, FiveC = 31, SixC = 32, JackC = 37;
constexpr CardCode AceS = 40, TwoS = 41, SevenS = 46, QueenS = 51, KingS = 52;

TEST_F(PlayTest, TableauDropsFollowTheColumnsRules) {
  struct Case {
    const char* what;
    std::vector<CardCode> column;
    std::string faces;
    CardCode card;
    int capacity;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"red queen on a black king", {KingS}, "1", QueenH, -1, true},
      {"black queen on a black king", {KingS}, "1", QueenS, -1, false},
      {"nothing on a face-down card", {KingS}, "0", QueenH, -1, false},
      {"a king fills a space", {}, "", KingH, -1, true},
      {"a queen does not fill a space", {}, "", QueenH, -1, false},
      {"a full column refuses", {KingS}, "1", QueenH, 1, false},
      {"a column below capacity takes it", {KingS}, "1", QueenH, 2, true},
  };
  for (const Case& c : cases) {
    table.piles.TableauList[0].clear();
    for (std::size_t k = 0; k < c.column.size(); ++k) {
      AppendCard(table, Column(0), c.column[k], c.faces[k]);
    }
    Put(Column(1), {c.card});
    table.SetParam(gp::ColumnCapacity, c.capacity);
    EXPECT_EQ(BuildingRules(engine).CanDropOnTableau(0, c.card), c.expected) << c.what;
  }
}

TEST_F(PlayTest, RunsMoveOnlyInOrderAndNeverBackOntoTheirColumn) {
  table.SetParam(gp::RunOrder, CodeValue(RunOrder::ByColumnRule));
  Put(Column(0), {KingS, QueenH, JackC});
  Put(Column(1), {KingH});
  Put(Column(2), {SixH, FiveH, FourC});  // six and five of one colour: out of order
  Put(Column(3), {SevenS});
  BuildingRules rules(engine);
  CarryCards(engine, QueenH, false);
  EXPECT_FALSE(rules.CanDropOnTableau(1, QueenH)) << "a red queen on a red king";
  EXPECT_FALSE(rules.CanDropOnTableau(0, QueenH)) << "back onto its own column";
  CarryCards(engine, SixH, false);
  EXPECT_FALSE(rules.CanDropOnTableau(3, SixH)) << "six and five of hearts";
  EXPECT_FALSE(rules.CheckRunOrder(SixH, 3));
  EXPECT_TRUE(rules.CheckRunOrder(FiveH, 3));
  table.SetParam(gp::RunOrder, CodeValue(RunOrder::None));
  EXPECT_TRUE(rules.CanDropOnTableau(3, SixH)) << "without an order check only the base counts";
}

TEST_F(PlayTest, RunLengthFollowsFreeCellsAndSpaces) {
  struct Case {
    int rule;
    int emptyReserves;
    int emptyColumns;
    bool toEmpty;
    int longest;  // the longest run that may move
  };
  // Four columns: column 0 holds the run, column 1 a card; columns 2 and 3 may be empty.
  const std::vector<Case> cases = {
      {CodeValue(RunCarrying::FreeCellsAndSpaces), 2, 0, false, 3},
      {CodeValue(RunCarrying::FreeCellsAndSpaces), 2, 1, false, 4},
      {CodeValue(RunCarrying::FreeCellsAndSpaces), 2, 1, true, 3},
      {CodeValue(RunCarrying::FreeCellsAndSpaces), 0, 2, true, 2},
      {CodeValue(RunCarrying::FreeCellsAndSpacesB), 1, 1, false, 2},
      {CodeValue(RunCarrying::FreeCellsAndSpacesB), 1, 0, false, 2},
      {3, 0, 0, false, 3},
      {-7, 0, 0, false, 1},
      {-7, 0, 2, false, 2},
  };
  const CardCode run[] = {KingS, QueenH, JackC, 10, 35, 8};  // K Q J 10 9 8, alternating
  for (const Case& c : cases) {
    table.SetParam(gp::RunCarrying, c.rule);
    table.piles.TableauList[0].clear();
    for (CardCode card : run) AppendCard(table, Column(0), card, FaceUp);
    Put(Column(1), {AceD});
    table.piles.TableauList[2] = c.emptyColumns >= 2 ? "" : CardText(AceS);
    table.piles.TableauList[3] = c.emptyColumns >= 1 ? "" : CardText(AceH);
    table.piles.ReserveList[0] = c.emptyReserves >= 1 ? "" : CardText(TwoH);
    table.piles.ReserveList[1] = c.emptyReserves >= 2 ? "" : CardText(TwoS);
    BuildingRules rules(engine);
    for (int length = 1; length <= 6; ++length) {
      const CardCode base = run[6 - length];
      EXPECT_EQ(rules.MaxRunLength(base, c.toEmpty), length <= c.longest)
          << "rule " << c.rule << " cells " << c.emptyReserves << " spaces " << c.emptyColumns
          << " length " << length;
    }
  }
}

TEST_F(PlayTest, FoundationDropsNeedSingleCardsAndRoom) {
  Put(Column(0), {KingS, AceH});
  BuildingRules rules(engine);
  EXPECT_TRUE(rules.CanDropOnFoundation(0, AceH));
  engine.carry.single = false;
  EXPECT_FALSE(rules.CanDropOnFoundation(0, AceH)) << "a run never goes to a foundation";
  engine.carry.single = true;
  table.SetParam(gp::FoundationCapacity, 0);
  EXPECT_FALSE(rules.CanDropOnFoundation(0, AceH)) << "a full foundation";
  table.SetParam(gp::FoundationCapacity, 13);
  table.SetParam(gp::FoundationRule + 1, CodeValue(RuleCode::QueenOnEmpty));
  EXPECT_FALSE(rules.CanDropOnFoundation(1, AceH));
  EXPECT_TRUE(rules.CanDropOnFoundation(1, QueenS));
}

TEST_F(PlayTest, ReserveRules) {
  struct Case {
    int rule;
    std::vector<CardCode> reserve;
    CardCode card;
    bool single;
    bool expected;
  };
  const std::vector<Case> cases = {
      {0, {}, QueenH, true, true},
      {0, {}, QueenH, false, false},
      {0, {AceH}, QueenH, true, false},
      {CodeValue(ReserveRule::Nothing), {}, QueenH, true, false},
      {CodeValue(ReserveRule::Anything), {AceH}, QueenH, false, true},
      {CodeValue(ReserveRule::Jack), {}, JackC, true, true},
      {CodeValue(ReserveRule::Queen), {}, JackC, true, false},
      {CodeValue(ReserveRule::Queen), {}, QueenH, true, true},
      {CodeValue(ReserveRule::Queen), {AceH}, QueenH, true, false},
      {CodeValue(ReserveRule::King), {}, KingH, true, true},
      {CodeValue(ReserveRule::Aces), {}, AceH, true, true},
      {CodeValue(ReserveRule::Aces), {AceH}, AceD, true, false},
      {CodeValue(ReserveRule::Aces), {AceH}, AceS, true, true},
      {CodeValue(ReserveRule::UpInSuit), {FiveH}, SixH, true, true},
      {CodeValue(ReserveRule::UpInSuit), {FiveH}, SixC, true, false},
      {CodeValue(ReserveRule::FaceCard), {}, JackC, true, true},
      {CodeValue(ReserveRule::FaceCard), {}, FiveC, true, false},
  };
  for (const Case& c : cases) {
    table.SetParam(gp::ReserveRule + 1, c.rule);
    table.piles.ReserveList[1].clear();
    for (CardCode card : c.reserve) AppendCard(table, Reserve(1), card, FaceUp);
    Put(Column(3), {ThreeC, c.card});
    engine.carry.single = c.single;
    EXPECT_EQ(BuildingRules(engine).CanDropOnPile(c.card, {PileGroup::Reserve, 1}), c.expected)
        << "rule " << c.rule << " card " << c.card;
  }
  EXPECT_FALSE(BuildingRules(engine).CanDropOnPile(AceH, {PileGroup::Reserve, 8}))
      << "not a reserve of the game";
  EXPECT_FALSE(BuildingRules(engine).CanDropOnPile(AceH, TheStock)) << "not a drop pile";
}

TEST_F(PlayTest, CandidatesAreOrderedByOverlap) {
  DropResolver drop(engine);
  // Columns 0 and 1 lie at x 10 and 110: an image at x 70 covers 11 pixels of column 0 and
  // 31 of column 1.
  const CardRect image{70, 200, 70 + Width, 200 + Height};
  const std::vector<PileRef> found = drop.FindDropCandidates(image);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], (PileRef{PileGroup::Tableau, 1}));
  EXPECT_EQ(found[1], (PileRef{PileGroup::Tableau, 0}));
  EXPECT_TRUE(drop.FindDropCandidates({2000, 2000, 2071, 2096}).empty());
}

TEST_F(PlayTest, ADropFallsThroughToTheFirstPileThatTakesTheCard) {
  Put(Column(0), {KingS});
  Put(Column(1), {KingH});
  Put(Column(3), {SevenS, QueenH});
  DropResolver drop(engine);
  CarryCards(engine, QueenH, true);
  // Mostly over column 1 (a red king, refused), partly over column 0 (a black king).
  const CardRect image{70, 200, 70 + Width, 200 + Height};
  ASSERT_TRUE(drop.DropCard(QueenH, image, {}, false));
  EXPECT_EQ(Pile(Column(0)), "052012");
  EXPECT_EQ(Pile(Column(3)), "046");
  EXPECT_EQ(table.mainGame.Word(word::FirstMoveDone), 1);
}

TEST_F(PlayTest, CardsThatCouldNotBeLiftedAreNeverDropped) {
  Put(Column(0), {KingS});
  Put(Column(1), {KingH, QueenS}, "01");
  Put(Waste(), {QueenH, JackC});
  const PileLists before = table.piles;
  EXPECT_FALSE(Drop(QueenH, Column(0))) << "a covered waste card";
  EXPECT_FALSE(Drop(KingH, Column(2), false)) << "a face-down card";
  EXPECT_FALSE(Drop(QueenS, Column(2), false)) << "a top card carried as a run";
  EXPECT_EQ(table.piles.TableauList, before.TableauList);
  EXPECT_EQ(table.piles.StockList, before.StockList);
  EXPECT_EQ(engine.history.Steps(), 0);
}

TEST_F(PlayTest, BuildingOnTheTableauWaitsForAnEmptyStock) {
  table.SetParam(gp::TableauRule, CodeValue(RuleCode::BuildWhenStockEmpty));
  table.SetParam(gp::TableauRule + 1, CodeValue(RuleCode::AlternateColour));
  Put(Column(1), {KingS});
  Put(Waste(), {QueenH});
  Put(Stock(), {AceD}, "0");
  EXPECT_FALSE(Drop(QueenH, Column(1)));
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0], "Building on the tableau is allowed only when the stock is empty.");
  table.piles.StockList[StockIndex].clear();
  EXPECT_TRUE(Drop(QueenH, Column(1)));
  EXPECT_EQ(view.messages.size(), 1u);
}

TEST_F(PlayTest, TheFirstMoveMayOnlyGoFromTheTableauToAFoundation) {
  table.SetParam(gp::MoveGroupingA, 1);
  Put(Column(0), {KingS});
  Put(Column(1), {FiveC, AceH});
  Put(Column(2), {QueenH});
  EXPECT_FALSE(Drop(QueenH, Column(0)));
  EXPECT_EQ(Pile(Column(2)), "012");
  EXPECT_TRUE(Drop(AceH, Foundation(0)));
  EXPECT_TRUE(Drop(QueenH, Column(0))) << "after one foundation move every target is open";
}

TEST_F(PlayTest, LiftRulesForRuns) {
  struct Case {
    int rule;
    std::vector<CardCode> column;
    CardCode card;
    bool lifts;
  };
  const std::vector<Case> cases = {
      {CodeValue(RunCarrying::NoLimit), {SevenS, SixH, FiveC}, SixH, true},
      {CodeValue(RunCarrying::KingOrSingle), {KingS, QueenH}, KingS, true},
      {CodeValue(RunCarrying::KingOrSingle), {QueenS, JackC}, QueenS, false},
      {CodeValue(RunCarrying::KingOrSingle), {QueenS, JackC}, JackC, true},
      {CodeValue(RunCarrying::SingleOrWholeColumn), {QueenS, JackC, TwoH}, QueenS, true},
      {CodeValue(RunCarrying::SingleOrWholeColumn), {QueenS, JackC, TwoH}, JackC, false},
      {CodeValue(RunCarrying::FirstOrLastOrGaps), {QueenS, JackC, TwoH}, JackC, false},
      {CodeValue(RunCarrying::FirstOrLastOrGaps), {EmptySlot, JackC, TwoH}, JackC, true},
      {CodeValue(RunCarrying::SingleOrDraw), {QueenS, JackC}, QueenS, false},
      {1, {QueenS, JackC}, QueenS, false},
      {2, {QueenS, JackC}, QueenS, true},
  };
  for (const Case& c : cases) {
    table.SetParam(gp::RunCarrying, c.rule);
    table.piles.TableauList[0].clear();
    for (CardCode card : c.column) AppendCard(table, Column(0), card, FaceUp);
    EXPECT_EQ(CanLiftRun(engine, c.card, false), c.lifts)
        << "rule " << c.rule << " card " << c.card;
  }
}

TEST_F(PlayTest, DropsAreLoggedInTheGameThatCountsThem) {
  Put(Column(0), {KingS});
  Put(Column(1), {SevenS, QueenH});
  ASSERT_TRUE(Drop(QueenH, Column(0)));
  EXPECT_EQ(engine.history.StepLog(), ",");
  table.SetParam(gp::SpecialGame, 23);
  Put(Column(2), {KingH});
  Put(Column(3), {QueenS});
  ASSERT_TRUE(Drop(QueenS, Column(2)));
  EXPECT_EQ(engine.history.StepLog(), ",001,");
}

}  // namespace
}  // namespace quillon::test
