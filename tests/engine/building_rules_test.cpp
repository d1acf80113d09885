/*
 * Asks rules.CanPlaceCard about one PlacementQuery after another and compares the answers with
 * expected results. Part of what decides lies outside the query: the wrap mode and the stock gate
 * are table parameters, engine.carry tells whether a single card is carried, and the source of a
 * card is found from the piles. The tests therefore set these before they ask. The last tests use
 * rules.PlaceOnFirstFoundation, which also moves the card, and then read the piles, whose text
 * holds three digits per card with the top card last.
 */
#include <string>
#include <vector>

#include "engine/codes/base_code.h"
#include "engine/codes/code_of.h"
#include "engine/codes/direction.h"
#include "engine/codes/rule_code.h"
#include "engine/ranks.h"
#include "rules_fixture.h"

namespace quillon::test {
namespace {

// One row of the Klondike table. In destTop both 0 and -1 stand for an empty pile.
struct Case {
  const char* what;
  CardCode destTop;
  CardCode card;
  bool expected;
};

// A column as Klondike's: kings start empty columns, building down in alternate colours,
// the first foundation builds from the ace.
PlacementQuery KlondikeColumn(CardCode destTop, CardCode card) {
  // The values are filled in by position: top card, card to place, base, first base, direction,
  // rule code, whether the target is a foundation, whether it wraps. Swapping two neighbours of
  // the same type would still compile but ask another question.
  return {
      destTop, card,  King, Ace, CodeValue(Direction::Down), CodeValue(RuleCode::AlternateColour),
      false,   false, 0,    true};
}

TEST_F(RulesTest, KlondikeLikeColumn) {
  // The king of spades on the ace of hearts has the right colour, but one below rank 1 is no rank
  // and nothing wraps in this query, so it is refused like the two.
  const std::vector<Case> cases = {
      {"red queen on black king", KingSpades, QueenHearts, true},
      {"ace on a two of the other colour", TwoSpades, AceHearts, true},
      {"red queen on red king", KingDiamonds, QueenHearts, false},
      {"nothing on an ace (king)", AceHearts, KingSpades, false},
      {"nothing on an ace (two)", AceHearts, TwoSpades, false},
      {"king on an empty column (0)", 0, KingSpades, true},
      {"king on an empty column (-1)", -1, KingHearts, true},
      {"queen on an empty column", 0, QueenHearts, false},
      {"a card on itself", KingSpades, KingSpades, false},
      {"no card is never placed", KingSpades, 0, false},
  };
  // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
  for (const Case& c : cases)
    EXPECT_EQ(rules.CanPlaceCard(KlondikeColumn(c.destTop, c.card)), c.expected) << c.what;
}

// One row of the direction table. wrapFlag goes into the query while wrapMode is written to the
// table, so the two can differ: the foundation from 7 wraps with flag true and mode 0.
struct BuildCase {
  const char* what;
  bool isFoundation;
  int direction;
  int base;
  // In the column rows with wrap 0 this rank is a dead end: with 7 here, a seven refuses the eight
  // when building up and the six when building both ways.
  int firstBase;
  bool wrapFlag;
  int wrapMode;
  CardCode destTop;
  CardCode card;
  bool expected;
};

TEST_F(RulesTest, DirectionsAndWrapAround) {
  constexpr int Up = CodeValue(Direction::Up);
  constexpr int Down = CodeValue(Direction::Down);
  constexpr int UpOrDown = CodeValue(Direction::UpOrDown);
  // A foundation's run ends one step before its base. From 7 the ace (1) follows the king (13),
  // because the run goes on to 6; from the ace the run is complete at the king, so the same pair
  // is refused. Going down from the king, the run ends at the ace and no second king follows.
  const std::vector<BuildCase> cases = {
      {"foundation from 7: ace after king", true, Up, 7, 7, true, 0, KingHearts, AceHearts, true},
      {"foundation from ace: no wrap", true, Up, Ace, Ace, true, 0, KingHearts, AceHearts, false},
      {"foundation up: one higher", true, Up, 7, 7, true, 0, SevenHearts, EightHearts, true},
      {"foundation up: not lower", true, Up, 7, 7, true, 0, SevenHearts, SixHearts, false},
      {"foundation up: not two higher", true, Up, 7, 7, true, 0, SevenHearts, NineHearts, false},
      {"empty foundation from 7 takes a 7", true, Up, 7, 7, true, 0, 0, SevenHearts, true},
      {"empty foundation from 7 refuses a 6", true, Up, 7, 7, true, 0, -1, SixHearts, false},
      {"foundation both ways: up", true, UpOrDown, 7, 7, true, 0, SevenHearts, EightHearts, true},
      {"foundation both ways: down", true, UpOrDown, 7, 7, true, 0, SevenHearts, SixHearts, true},
      {"foundation both ways: ace on king", true, UpOrDown, 7, 7, true, 0, KingHearts, AceHearts,
       true},
      {"foundation both ways: queen on king", true, UpOrDown, 7, 7, true, 0, KingHearts,
       QueenHearts, true},
      {"foundation both ways: king on ace", true, UpOrDown, 7, 7, true, 0, AceHearts, KingHearts,
       true},
      {"foundation both ways: no king on ace from king", true, UpOrDown, King, King, true, 0,
       AceHearts, KingHearts, false},
      {"foundation both ways: not two apart", true, UpOrDown, 7, 7, true, 0, SevenHearts,
       NineHearts, false},
      {"column down, wrap 1: king on ace", false, Down, -1, Ace, true, 1, AceHearts, KingHearts,
       true},
      {"column down, wrap 0: ace is a dead end", false, Down, -1, Ace, false, 0, AceHearts,
       KingHearts, false},
      {"column down, wrap 0, first base Q: ace is a dead end", false, Down, -1,
       CodeValue(BaseCode::AceOfGroup), false, 0, AceHearts, KingHearts, false},
      {"column down, wrap 2: no wrap", false, Down, -1, Ace, true, 2, AceHearts, KingHearts, false},
      {"column down, wrap 2: plain step", false, Down, -1, Ace, true, 2, KingHearts, QueenHearts,
       true},
      {"column up, wrap 1: ace on king", false, Up, -1, 7, true, 1, KingHearts, AceHearts, true},
      {"column up: only an ace on a king", false, Up, -1, 7, true, 1, KingHearts, TwoHearts, false},
      {"column up, wrap 0: first base is a dead end", false, Up, -1, 7, false, 0, SevenHearts,
       EightHearts, false},
      {"column both ways: queen on king", false, UpOrDown, -1, Ace, true, 1, KingHearts,
       QueenHearts, true},
      {"column both ways: dead end refuses both ways", false, UpOrDown, -1, 7, false, 0,
       SevenHearts, SixHearts, false},
      {"unknown direction builds nothing", false, 5, -1, Ace, true, 1, SevenHearts, SixHearts,
       false},
  };
  for (const BuildCase& c : cases) {
    // CanPlaceCard takes the wrap mode from the table, so it has to be written before the query is
    // asked. Each row writes its own value, so no mode carries over from the row before.
    table.SetParam(gp::TableauWrapMode, c.wrapMode);
    // AnySuit takes suits out of the question and leaves the rank step, the bases and the wrap
    // settings to decide.
    const PlacementQuery query{
        c.destTop,      c.card,     c.base, c.firstBase, c.direction, CodeValue(RuleCode::AnySuit),
        c.isFoundation, c.wrapFlag, 0,      false};
    EXPECT_EQ(rules.CanPlaceCard(query), c.expected) << c.what;
  }
}

struct RuleCase {
  int ruleCode;
  CardCode destTop;
  CardCode card;
  bool expected;
};

TEST_F(RulesTest, SuitRelationsAndGeneralAliases) {
  // The closed codes are tried on empty piles too. NoBuilding refuses the king of hearts there
  // while EmptyOnly takes it with the same base, so the refusal comes from the rule code and not
  // from the base. InSuitNoQueenOnKingOrJack refuses the queen even on a king of her own suit, but
  // still takes a jack of the same suit on the queen.
  const std::vector<RuleCase> cases = {
      {CodeValue(RuleCode::InSuit), KingHearts, QueenHearts, true},
      {CodeValue(RuleCode::InSuit), KingSpades, QueenHearts, false},
      {CodeValue(RuleCode::SameColour), KingDiamonds, QueenHearts, true},
      {CodeValue(RuleCode::SameColour), KingSpades, QueenHearts, false},
      {CodeValue(RuleCode::AnySuit), KingSpades, QueenHearts, true},
      {CodeValue(RuleCode::AlternateColour), KingSpades, QueenHearts, true},
      {CodeValue(RuleCode::AlternateColour), KingDiamonds, QueenHearts, false},
      {CodeValue(RuleCode::NoBuilding), KingHearts, QueenHearts, false},
      {CodeValue(RuleCode::NoBuilding), 0, KingHearts, false},
      {CodeValue(RuleCode::Closed), KingHearts, QueenHearts, false},
      {CodeValue(RuleCode::ClosedA), 0, KingHearts, false},
      {CodeValue(RuleCode::ClosedB), KingHearts, QueenHearts, false},
      {CodeValue(RuleCode::ClosedC), -1, KingHearts, false},
      {CodeValue(RuleCode::EmptyOnly), KingHearts, QueenHearts, false},
      {CodeValue(RuleCode::EmptyOnly), 0, KingHearts, true},
      {CodeValue(RuleCode::AnySuitAlias), KingSpades, QueenHearts, true},
      {77, KingSpades, QueenHearts, true},
      {CodeValue(RuleCode::InSuitNoQueenOnKingOrJack), KingHearts, QueenHearts, false},
      {CodeValue(RuleCode::InSuitNoQueenOnKingOrJack), QueenHearts, JackHearts, true},
      {CodeValue(RuleCode::InSuitNoQueenOnKingOrJack), QueenSpades, JackHearts, false},
  };
  for (const RuleCase& c : cases) {
    // Both directions, so that the jack-on-queen and the queen-on-king cases build.
    const PlacementQuery query{c.destTop,  c.card, King, Ace, CodeValue(Direction::UpOrDown),
                               c.ruleCode, false,  true, 0,   true};
    EXPECT_EQ(rules.CanPlaceCard(query), c.expected)
        << "rule code " << c.ruleCode << ", card " << c.card << " on " << c.destTop;
  }
}

TEST_F(RulesTest, QueenNeverOnJackUnderRuleEleven) {
  // Queen on jack is one step up and in suit, so direction and suit both allow it and only the
  // special rule code is left to refuse. The table above has no such pair.
  const PlacementQuery query{JackHearts,
                             QueenHearts,
                             King,
                             Ace,
                             CodeValue(Direction::Up),
                             CodeValue(RuleCode::InSuitNoQueenOnKingOrJack),
                             false,
                             true,
                             0,
                             true};
  EXPECT_FALSE(rules.CanPlaceCard(query));
}

struct EmptyCase {
  const char* what;
  int base;
  // Matters for base 0: with Ace here nothing starts the pile, with -1 the seven does. The R code
  // stays closed even with -1.
  int firstBase;
  CardCode card;
  bool expected;
};

TEST_F(RulesTest, WhatStartsAnEmptyPile) {
  // Each source pile gets one card, so the card code tells where it comes from: 5 the stock, 6 the
  // waste, 7 a column, 8 a reserve. The query names no source pile.
  Put(PileGroup::Stock, StockIndex, "005");
  Put(PileGroup::Stock, WasteIndex, "006");
  Put(PileGroup::Tableau, 0, "007");
  Put(PileGroup::Reserve, 0, "008");
  // No foundation holds a card in this test. RankOfStartedFoundations then has no rank to match
  // and takes any card, whereas RankOfStartedOrReserve falls back on the reserve card.
  const std::vector<EmptyCase> cases = {
      {"any card", CodeValue(BaseCode::AnyCard), Ace, 7, true},
      {"base 0 takes nothing", 0, Ace, 7, false},
      {"base 0 with first base -1 takes any card", 0, CodeValue(BaseCode::AnyCard), 7, true},
      {"a rank base takes that rank", 5, Ace, 5, true},
      {"a rank base refuses another", 5, Ace, 6, false},
      {"a base that is no rank takes nothing", 99, Ace, 7, false},
      {"R takes nothing even with first base -1", CodeValue(BaseCode::SequencesAnySuit),
       CodeValue(BaseCode::AnyCard), 7, false},
      {"S takes nothing", CodeValue(BaseCode::SequencesInSuitS), Ace, 1, false},
      {"V takes a single card", CodeValue(BaseCode::SingleCard), Ace, 7, true},
      {"W takes a card from the stock", CodeValue(BaseCode::FromStockOrWaste), Ace, 5, true},
      {"W takes a card from the waste", CodeValue(BaseCode::FromStockOrWaste), Ace, 6, true},
      {"W refuses a column card", CodeValue(BaseCode::FromStockOrWaste), Ace, 7, false},
      {"X refuses a column card", CodeValue(BaseCode::NotFromTableau), Ace, 7, false},
      {"X takes a reserve card", CodeValue(BaseCode::NotFromTableau), Ace, 8, true},
      {"backquote: a reserve card while reserves hold cards", CodeValue(BaseCode::ReserveThenWaste),
       Ace, 8, true},
      {"backquote: not the waste while reserves hold cards", CodeValue(BaseCode::ReserveThenWaste),
       Ace, 6, false},
      {"backquote: never a column card", CodeValue(BaseCode::ReserveThenWaste), Ace, 7, false},
      {"93 with no foundation started: a reserve card", CodeValue(BaseCode::RankOfStartedOrReserve),
       Ace, 8, true},
      {"93 with no foundation started: not a waste card",
       CodeValue(BaseCode::RankOfStartedOrReserve), Ace, 6, false},
      {"92 with no foundation started: any card", CodeValue(BaseCode::RankOfStartedFoundations),
       Ace, 7, true},
  };
  for (const EmptyCase& c : cases) {
    // Top card 0 makes the target an empty column, so direction and suit have nothing to compare
    // with and the base codes decide.
    const PlacementQuery query{0,
                               c.card,
                               c.base,
                               c.firstBase,
                               CodeValue(Direction::Down),
                               CodeValue(RuleCode::AnySuit),
                               false,
                               false,
                               1,
                               true};
    EXPECT_EQ(rules.CanPlaceCard(query), c.expected) << c.what;
  }
}

TEST_F(RulesTest, EmptyPileLetterCodesFollowTheTable) {
  // Nothing in this test sets the flag back, so the checks further down are also asked as for a
  // run.
  engine.carry.single = false;
  const PlacementQuery single{0,
                              7,
                              CodeValue(BaseCode::SingleCard),
                              Ace,
                              CodeValue(Direction::Down),
                              CodeValue(RuleCode::AnySuit),
                              false,
                              false,
                              1,
                              true};
  EXPECT_FALSE(rules.CanPlaceCard(single)) << "V refuses a run";

  // Codes run 13 to a suit, so 5 and 18 (13 + 5) are both fives, and the two started foundations
  // agree on one rank.
  Put(PileGroup::Stock, WasteIndex, "006");
  Put(PileGroup::Foundation, 0, "005");
  Put(PileGroup::Foundation, 1, "018");
  // Captures by reference, so each call is judged by the piles as they stand at that moment.
  auto startsWith = [&](int code, CardCode card) {
    return rules.CanPlaceCard({0, card, code, Ace, CodeValue(Direction::Down),
                               CodeValue(RuleCode::AnySuit), false, false, 1, true});
  };
  // 31 is 26 + 5, another five. It lies on no pile here, so its rank alone lets it through.
  EXPECT_TRUE(startsWith(CodeValue(BaseCode::RankOfStartedFoundations), 31))
      << "a 5 matches both started foundations";
  EXPECT_FALSE(startsWith(CodeValue(BaseCode::RankOfStartedFoundations), 6));
  // 44 is 39 + 5. Without a started foundation this code wanted a reserve card; now the rank
  // counts, wherever the card lies.
  EXPECT_TRUE(startsWith(CodeValue(BaseCode::RankOfStartedOrReserve), 44))
      << "once started, a 5 from anywhere";
  // The test before refused this same card, because a reserve still held the 8.
  EXPECT_TRUE(startsWith(CodeValue(BaseCode::ReserveThenWaste), 6))
      << "no reserve holds cards: the waste's card";
}

TEST_F(RulesTest, StockGateKeepsTableauCardsBack) {
  Put(PileGroup::Tableau, 2, "001");
  // A lambda, so that FoundationQuery is built anew on each call, after the parameters below are
  // set.
  auto toFoundation = [&]() {
    return rules.CanPlaceCard(rules.FoundationQuery(0, AceHearts, Ace, true));
  };
  // Base -1 lets any card start the column, so a refusal here can only come from the gate.
  auto toColumn = [&]() {
    return rules.CanPlaceCard({0, AceHearts, -1, Ace, CodeValue(Direction::Down),
                               CodeValue(RuleCode::AnySuit), false, false, 0, true});
  };
  table.SetParam(gp::FoundationBaseRank, Ace);
  table.SetParam(gp::FoundationDirection, CodeValue(Direction::Up));
  table.SetParam(gp::StockGate, 1);
  Put(PileGroup::Stock, WasteIndex, "030");
  EXPECT_FALSE(toFoundation()) << "gate 1 with cards in the waste";
  EXPECT_TRUE(toColumn()) << "gate 1 only guards the foundations";
  table.SetParam(gp::StockGate, 2);
  EXPECT_FALSE(toColumn()) << "gate 2 guards every move";
  // Put replaces the text of the pile, so this empties the waste. The gate parameter is still 2 in
  // the checks that follow.
  Put(PileGroup::Stock, WasteIndex, "");
  EXPECT_TRUE(toColumn()) << "an empty stock and waste open the gate";
  EXPECT_TRUE(toFoundation());
}

// Adds to the common fixture four foundations that build up in suit from the ace, so the tests
// only have to lay out cards.
class PlaceOnFoundationTest : public RulesTest {
 protected:
  void SetUp() override {
    // The framework calls only the override, so the base SetUp has to be called here, and first,
    // lest its preparation undo the parameters set below.
    RulesTest::SetUp();
    for (int i = 0; i < 4; ++i) {
      // The setting of foundation i is stored at the number of the first foundation's setting plus
      // i.
      table.SetParam(gp::FoundationBaseRank + i, Ace);
      table.SetParam(gp::FoundationDirection + i, CodeValue(Direction::Up));
      table.SetParam(gp::FoundationRule + i, CodeValue(RuleCode::InSuit));
    }
  }
};

TEST_F(PlaceOnFoundationTest, PlaysTheCardOnTheFirstFoundationThatTakesIt) {
  // From the bottom: king of spades (52), ace of spades (40). Taking the ace cuts the last three
  // digits and leaves 052.
  Put(PileGroup::Tableau, 0, "052040");
  // Turned face down first, so that the check below shows the move itself turning the card up.
  table.cardTable.SetCardFace(AceSpades, '0');
  // An end of -1 leaves the range open, unlike an end of 1 after a start of 2, which makes it
  // empty.
  ASSERT_TRUE(rules.PlaceOnFirstFoundation(AceSpades, 0, -1));
  EXPECT_EQ(table.piles.FoundationList[0], "040");
  EXPECT_EQ(table.piles.TableauList[0], "052");
  EXPECT_TRUE(table.cardTable.IsFaceUp(AceSpades));

  // 41 follows 40 in suit, so foundation 0 takes it, this time from a reserve.
  Put(PileGroup::Reserve, 1, "041");
  ASSERT_TRUE(rules.PlaceOnFirstFoundation(TwoSpades, 0, -1));
  EXPECT_EQ(table.piles.FoundationList[0], "040041");
  EXPECT_EQ(table.piles.ReserveList[1], "");

  // The empty foundation 1 could take this ace as well; the range 2 to 3 passes it over, so the
  // card lands on 2.
  Put(PileGroup::Tableau, 1, "014");
  EXPECT_FALSE(rules.PlaceOnFirstFoundation(AceDiamonds, 2, 1)) << "an empty range tries nothing";
  ASSERT_TRUE(rules.PlaceOnFirstFoundation(AceDiamonds, 2, 3));
  EXPECT_EQ(table.piles.FoundationList[2], "014");
  EXPECT_FALSE(rules.PlaceOnFirstFoundation(KingHearts, 0, -1)) << "no foundation takes a king";
}

TEST_F(PlaceOnFoundationTest, FixedPlaceColumnsKeepAFreeSlot) {
  // With this spreading a taken card leaves 000 behind, so card 30 stays in the third place.
  // Cutting the three digits out would move it to the second.
  table.SetParam(gp::TableauSpreading, 12);
  Put(PileGroup::Tableau, 3, "052001030");
  ASSERT_TRUE(rules.PlaceOnFirstFoundation(AceHearts, 0, -1));
  EXPECT_EQ(table.piles.TableauList[3], "052000030");
}

TEST_F(PlaceOnFoundationTest, ACardOnNoPileIsNotCreated) {
  // The empty foundation would take an ace, so the refusal comes from there being no pile to take
  // it from. Accepting it would add a card to the game.
  EXPECT_FALSE(rules.PlaceOnFirstFoundation(AceHearts, 0, -1));
  EXPECT_EQ(table.piles.FoundationList[0], "");
}

}  // namespace
}  // namespace quillon::test
