// Automatic moves: the finishing sweep to the foundations, the space rules, the autoplay
// switch and its stored per-game choice, and autoplay over every game of the catalogue.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue_table.h"
#include "engine/autoplay.h"
#include "engine/autoplay_setting.h"
#include "engine/building_rules.h"
#include "engine/codes/base_code.h"
#include "engine/codes/code_of.h"
#include "engine/history_commands.h"
#include "engine/ranks.h"
#include "play_fixture.h"
#include "store/settings_keys.h"

namespace quillon::test {
namespace {

constexpr CardCode AH = 1, H2 = 2, H3 = 3, H4 = 4, H5 = 5, H6 = 6, H7 = 7, H8 = 8, H9 = 9, KH = 13,
                   AD = 14, D9 = 22, C5 = 31, AS = 40, S2 = 41, S9 = 48, KS = 52;
// A card of the second deck that stays in the last column, so the game is not won at once.
constexpr CardCode Keeper = CardsPerDeck + KS;

std::vector<CardCode> Codes(const PileString& pile) {
  std::vector<CardCode> codes;
  for (int i = 0; i < CardCount(pile); ++i) codes.push_back(CardAt(pile, i));
  return codes;
}

class AutoplayTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    table.SetParam(gp::AutoplayAvailable, 1);
    table.mainGame.SetWord(word::DealDrawn, 1);
    table.Write(pos::SoundsAutoplay, "Y");
    engine.autoplayActive = true;
    Put(Column(3), {Keeper});
  }
  std::vector<CardCode> Cards(PileRef pile) const { return Codes(Pile(pile)); }
};

// ---- The finishing sweep ----

struct SweepSwitches {
  bool autoplay, dealDrawn, inProgress, plays;
};

TEST_F(AutoplayTest, SweepPlaysOnlyWithAutoplayOnADrawnDealInProgress) {
  const SweepSwitches cases[] = {
      {true, true, true, true},
      {false, true, true, false},
      {true, false, true, false},
      {true, true, false, false},
  };
  for (const SweepSwitches& c : cases) {
    SCOPED_TRACE(testing::Message() << c.autoplay << c.dealDrawn << c.inProgress);
    Put(Column(0), {KS, AH});
    Put(Foundation(0), {});
    engine.autoplayActive = c.autoplay;
    table.mainGame.SetWord(word::DealDrawn, c.dealDrawn ? 1 : 0);
    table.stateFlags.Set(GameInProgress, c.inProgress ? 1 : 0);
    EXPECT_EQ(FinishingSweep(engine), c.plays);
    EXPECT_EQ(Cards(Foundation(0)), c.plays ? std::vector<CardCode>{AH} : std::vector<CardCode>{});
  }
}

TEST_F(AutoplayTest, SweepTakesReservesWasteAndColumnsUntilNothingFits) {
  // Each card only fits once the one before it went up, across the three kinds of source.
  Put(Waste(), {H2});
  Put(Reserve(0), {H3});
  Put(Column(0), {KS, AH});
  Put(Column(1), {H4});
  Put(Column(2), {S9});
  EXPECT_TRUE(FinishingSweep(engine));
  EXPECT_EQ(Cards(Foundation(0)), (std::vector<CardCode>{AH, H2, H3, H4}));
  EXPECT_EQ(Cards(Column(2)), std::vector<CardCode>{S9});
  EXPECT_EQ(Cards(Column(0)), std::vector<CardCode>{KS});
  // Every automatic move is a step the player can undo, with its own sound.
  EXPECT_EQ(engine.history.Steps(), 4);
  EXPECT_EQ(std::count(view.sounds.begin(), view.sounds.end(), "Autoplay"), 4);
  EXPECT_FALSE(FinishingSweep(engine));
}

TEST_F(AutoplayTest, WithReservesEachPassTakesOneColumnCardAfterTheReserves) {
  Put(Column(0), {AH});
  Put(Column(1), {AS});
  Put(Reserve(0), {H2});
  EXPECT_TRUE(FinishingSweep(engine));
  // The Ace of hearts went up, then the reserve's Two in the next pass, the Ace of spades
  // last: undoing the last move puts back only the Ace of spades.
  ASSERT_EQ(engine.history.Steps(), 3);
  ASSERT_TRUE(engine.history.Undo(table));
  EXPECT_EQ(Cards(Column(1)), std::vector<CardCode>{AS});
  EXPECT_TRUE(Pile(Reserve(0)).empty());
  // Without reserves one pass takes every column's card before the waste is tried again.
  table.SetParam(gp::Reserves, 0);
  engine.history.Clear();
  for (int i = 0; i < 4; ++i) Put(Foundation(i), {});
  Put(Column(0), {AH});
  Put(Column(1), {AS});
  Put(Waste(), {H2});
  EXPECT_TRUE(FinishingSweep(engine));
  ASSERT_TRUE(engine.history.Undo(table));
  EXPECT_EQ(Cards(Waste()), std::vector<CardCode>{H2});
  EXPECT_TRUE(Pile(Column(1)).empty());
}

struct WasteCase {
  int wasteNoAutoplay, wasteConditions;
  bool plays;
};

TEST_F(AutoplayTest, WasteCardStaysWhereTheGameSaysSo) {
  const WasteCase cases[] = {{0, 0, true}, {1, 0, false}, {0, 4, false}, {0, 2, true}};
  for (const WasteCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wasteNoAutoplay << "/" << c.wasteConditions);
    Put(Waste(), {AD});
    Put(Foundation(0), {});
    table.SetParam(gp::WasteNoAutoplay, c.wasteNoAutoplay);
    table.SetParam(gp::WasteAutoplayB, c.wasteConditions);
    EXPECT_EQ(FinishingSweep(engine), c.plays);
    EXPECT_EQ(Pile(Waste()).empty(), c.plays);
  }
}

struct FoundationChoice {
  int allowed;         // parameter 22
  bool spadesStarted;  // the spades foundation holds its Ace
  std::vector<CardCode> wentUp;
};

TEST_F(AutoplayTest, FoundationsAutoplayMayUse) {
  const FoundationChoice cases[] = {
      {0, false, {AH}}, {0, true, {AH, S2}}, {1, false, {}}, {1, true, {S2}}, {2, true, {}},
  };
  for (const FoundationChoice& c : cases) {
    SCOPED_TRACE(c.allowed);
    Put(Column(0), {AH});
    Put(Column(1), {S2});
    for (int i = 0; i < 4; ++i) Put(Foundation(i), {});
    if (c.spadesStarted) Put(Foundation(3), {AS});
    table.SetParam(gp::AutoplayFoundations, c.allowed);
    FinishingSweep(engine);
    std::vector<CardCode> up;
    for (PileRef source : {Column(0), Column(1)}) {
      if (Pile(source).empty()) up.push_back(source == Column(0) ? AH : S2);
    }
    EXPECT_EQ(up, c.wentUp);
  }
}

TEST_F(AutoplayTest, FoundationsThatTakeTheChosenRankWaitForTheFirstCard) {
  for (int i = 0; i < 4; ++i) {
    table.SetParam(gp::FoundationBaseRank + i, CodeValue(BaseCode::RankOfStartedFoundations));
  }
  table.SetParam(gp::FoundationBaseRank + 3, CodeValue(BaseCode::RankOfStartedOrReserve));
  Put(Column(0), {H5});
  EXPECT_FALSE(FinishingSweep(engine));
  EXPECT_EQ(Cards(Column(0)), std::vector<CardCode>{H5});
  // Once one foundation is started the others are offered cards again.
  Put(Foundation(1), {C5});
  BuildingRules rules(engine);
  bool accepted = false;
  for (int i = 0; i < 4; ++i) accepted = accepted || rules.CanDropOnPile(H5, Foundation(i));
  ASSERT_TRUE(accepted);
  EXPECT_EQ(FinishingSweep(engine), accepted);
  EXPECT_EQ(Pile(Column(0)).empty(), accepted);
}

struct TurnUpCase {
  int autoFaceUp;
  std::string option;
  bool plays;
};

TEST_F(AutoplayTest, FaceDownTopCardsTurnUpAndPlayWhenTheGameTurnsThem) {
  const TurnUpCase cases[] = {{1, "Y", true}, {1, "N", false}, {0, "Y", false}};
  for (const TurnUpCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.autoFaceUp << c.option);
    engine.history.Clear();
    Put(Column(0), {KS, AH}, "10");
    Put(Foundation(0), {});
    table.SetParam(gp::AutoFaceUp, c.autoFaceUp);
    table.Write(pos::AutomaticFaceUp, c.option);
    EXPECT_EQ(FinishingSweep(engine), c.plays);
    EXPECT_EQ(Cards(Foundation(0)), c.plays ? std::vector<CardCode>{AH} : std::vector<CardCode>{});
    EXPECT_EQ(table.cardTable.IsFaceUp(AH), c.plays);
    // The turn-up belongs to the move: only the foundation move is a step.
    EXPECT_EQ(engine.history.Steps(), c.plays ? 1 : 0);
  }
}

TEST_F(AutoplayTest, WinningSweepEndsTheGame) {
  table.piles.FoundationList[0].clear();
  for (CardCode c = AH; c < KH; ++c) table.piles.FoundationList[0] += CardText(c);
  for (int suit = 1; suit < 4; ++suit) {
    table.piles.FoundationList[suit].clear();
    for (CardCode c = 1; c <= 13; ++c) table.piles.FoundationList[suit] += CardText(suit * 13 + c);
  }
  Put(Column(0), {KH});
  Put(Column(3), {});
  EXPECT_TRUE(FinishingSweep(engine));
  EXPECT_FALSE(table.stateFlags.IsSet(GameInProgress));
  EXPECT_FALSE(table.stateFlags.IsSet(StopAutoplay));
  // A finished game plays nothing more.
  Put(Column(1), {AH});
  EXPECT_FALSE(FinishingSweep(engine));
}

TEST_F(AutoplayTest, AutomaticMovesFillTheSpacesThatTheSweepOpens) {
  table.SetParam(gp::SpaceFilling, 1);
  Put(Column(0), {AH});
  Put(Column(1), {KS});
  Put(Column(2), {D9});
  Put(Column(3), {C5});
  Put(Reserve(0), {S9, H2});
  PlayAutomaticMoves(engine);
  // Ace up, the space takes the Two, which goes up, the space takes the Nine.
  EXPECT_EQ(Cards(Foundation(0)), (std::vector<CardCode>{AH, H2}));
  EXPECT_EQ(Cards(Column(0)), std::vector<CardCode>{S9});
  EXPECT_TRUE(Pile(Reserve(0)).empty());
  // With autoplay off the spaces are still filled, and nothing goes up.
  engine.autoplayActive = false;
  Put(Column(0), {});
  Put(Reserve(0), {H3});
  PlayAutomaticMoves(engine);
  EXPECT_EQ(Cards(Column(0)), std::vector<CardCode>{H3});
  EXPECT_EQ(Cards(Foundation(0)).size(), 2u);
}

TEST_F(AutoplayTest, AutoplayAfterDealWaitsFirstOnlyWhenOn) {
  std::vector<std::chrono::milliseconds> pauses;
  const AutoplayPause pause = [&](std::chrono::milliseconds ms) { pauses.push_back(ms); };
  Put(Column(0), {AH});
  engine.autoplayActive = false;
  AutoplayAfterDeal(engine, pause);
  EXPECT_TRUE(pauses.empty());
  EXPECT_EQ(Cards(Column(0)), std::vector<CardCode>{AH});
  engine.autoplayActive = true;
  AutoplayAfterDeal(engine, pause);
  EXPECT_EQ(pauses, std::vector<std::chrono::milliseconds>{AutoplayAfterDealPause});
  EXPECT_TRUE(Pile(Column(0)).empty());
}

// ---- Space rules ----

// One empty column among columns that hold a card each; what the rule puts into it.
struct SpaceCase {
  const char* name;
  int rule;
  int space;  // index of the empty column
  std::vector<CardCode> stock, waste, reserve;
  std::vector<CardCode> filled;  // the space afterwards, bottom first
  int noRefillColumns = 0, noRefillRows = 0;
};

class SpaceRuleTest : public AutoplayTest {
 protected:
  static constexpr int ManyColumns = 32;
  void Lay(const SpaceCase& c) {
    table.SetParam(gp::TableauColumns, ManyColumns);
    table.SetParam(gp::SpaceFilling, c.rule);
    table.SetParam(gp::NoRefillColumns, c.noRefillColumns);
    table.SetParam(gp::NoRefillReserves, c.noRefillRows);
    // Cards of a second deck keep the columns occupied without meeting the sources' cards.
    for (int i = 0; i < ManyColumns; ++i) {
      table.piles.TableauList[i] = i == c.space ? "" : CardText(CardsPerDeck + 1 + i);
    }
    PutAll(Stock(), c.stock, FaceDown);
    PutAll(Waste(), c.waste, FaceUp);
    PutAll(Reserve(0), c.reserve, FaceUp);
  }
  void PutAll(PileRef pile, const std::vector<CardCode>& cards, char face) {
    table.piles.Pile(pile).clear();
    for (CardCode card : cards) AppendCard(table, pile, card, face);
  }
};

TEST_F(SpaceRuleTest, EachRuleFillsTheSpaceFromItsSource) {
  const SpaceCase cases[] = {
      {"reserve top", 1, 0, {H8}, {H9}, {H5, H6}, {H6}},
      {"reserve empty", 1, 0, {H8}, {H9}, {}, {}},
      {"waste first", 2, 3, {H8}, {H7}, {}, {H7}},
      {"stock when no waste", 2, 3, {H8, H9}, {}, {}, {H9}},
      {"nothing left", 2, 3, {}, {}, {}, {}},
      {"kept space", 2, 1, {H8}, {H7}, {}, {}, 1, 2},
      {"first refilled", 2, 2, {H8}, {H7}, {}, {H7}, 1, 2},
      {"stock first", 3, 0, {H8}, {H7}, {}, {H8}},
      {"waste when no stock", 3, 0, {}, {H7}, {}, {H7}},
      {"two of three", 5, 0, {H8}, {H6, H7}, {}, {H7, H6}},
      {"three", 5, 0, {}, {H4, H5, H6, H7}, {}, {H7, H6, H5}},
      {"corner column", 6, 6, {}, {H7}, {}, {H7}},
      {"not a corner", 6, 5, {}, {H7}, {}, {}},
      {"later column", 7, 10, {H8}, {H7}, {}, {H8}},
      {"early column", 7, 9, {H8}, {H7}, {}, {}},
      {"four from stock", 9, 0, {H2, H3, H4, H5, H6}, {}, {}, {H6, H5, H4, H3}},
      {"reserve holds cards", 10, 0, {}, {H7}, {H3}, {}},
      {"reserves out", 10, 0, {}, {H7}, {}, {H7}},
      {"last rows", 11, 24, {}, {H7}, {}, {H7}},
      {"before the last rows", 11, 23, {}, {H7}, {}, {}},
      {"waste then stock", 12, 0, {H3, H4, H5}, {H2}, {}, {H2, H5, H4, H3}},
      {"middle a", 19, 14, {H8}, {}, {}, {H8}},
      {"outside middle a", 19, 26, {H8}, {}, {}, {}},
      {"middle b", 20, 24, {H8}, {}, {}, {H8}},
      {"outside middle b", 20, 15, {H8}, {}, {}, {}},
      {"no rule", 0, 0, {H8}, {H7}, {H6}, {}},
  };
  for (const SpaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Lay(c);
    const std::vector<CardCode> before = CardsInPlay(table);
    EXPECT_EQ(FillSpaces(engine), !c.filled.empty());
    EXPECT_EQ(Cards(Column(c.space)), c.filled);
    EXPECT_EQ(CardsInPlay(table), before);
    for (CardCode card : c.filled) EXPECT_TRUE(table.cardTable.IsFaceUp(card));
    // Fills belong to the move before them: no step of their own.
    EXPECT_EQ(engine.history.Steps(), 0);
  }
}

TEST_F(SpaceRuleTest, FourCardsOfWhichOnlyTheLastShows) {
  Lay({"hidden", 18, 0, {H2, H3, H4, H5, H6}, {}, {}, {}});
  EXPECT_TRUE(FillSpaces(engine));
  EXPECT_EQ(Cards(Column(0)), (std::vector<CardCode>{H6, H5, H4, H3}));
  EXPECT_EQ(SnapshotLine(table, Pile(Column(0))), "0060005000400031");
}

TEST_F(SpaceRuleTest, BesideAFullFoundationTheSpaceStays) {
  Lay({"foundation", 21, 1, {H8}, {}, {}, {}});
  for (CardCode c = AS; c <= KS; ++c) table.piles.FoundationList[1] += CardText(c);
  EXPECT_FALSE(FillSpaces(engine));
  table.piles.FoundationList[1].resize(table.piles.FoundationList[1].size() - 3);
  EXPECT_TRUE(FillSpaces(engine));
  EXPECT_EQ(Cards(Column(1)), std::vector<CardCode>{H8});
}

TEST_F(SpaceRuleTest, NoFillBeforeTheFirstMoveWhereItMustGoUp) {
  Lay({"gated", 2, 0, {H8}, {}, {}, {}});
  table.SetParam(gp::MoveGroupingA, 1);
  EXPECT_FALSE(FillSpaces(engine));
  table.mainGame.SetWord(word::MoveCount, 1);
  EXPECT_TRUE(FillSpaces(engine));
}

TEST_F(SpaceRuleTest, RuleFourStopsOnceASpecialDropWasMade) {
  Lay({"logged", 4, 0, {H8}, {}, {}, {}});
  engine.history.RecordStep(table);
  engine.history.SetStepKind(step_kind::SpecialDrop);
  EXPECT_FALSE(FillSpaces(engine));
  EXPECT_TRUE(Pile(Column(0)).empty());
}

TEST_F(AutoplayTest, ReservesFilledByTheRulesThatFillThem) {
  // Rule 8 fills columns and reserves from the waste, rule 13 only reserves from the stock.
  table.SetParam(gp::SpaceFilling, 8);
  Put(Column(0), {KS});
  Put(Column(1), {});
  Put(Column(2), {S9});
  Put(Column(3), {D9});
  Put(Reserve(0), {});
  Put(Reserve(1), {H9});
  Put(Stock(), {H2}, "0");
  Put(Waste(), {H3, H4});
  EXPECT_TRUE(FillSpaces(engine));
  EXPECT_EQ(Cards(Column(1)), std::vector<CardCode>{H4});
  EXPECT_EQ(Cards(Reserve(0)), std::vector<CardCode>{H3});

  table.SetParam(gp::SpaceFilling, 13);
  Put(Column(1), {});
  Put(Reserve(0), {});
  Put(Waste(), {H5});
  EXPECT_TRUE(FillSpaces(engine));
  EXPECT_TRUE(Pile(Column(1)).empty());
  EXPECT_EQ(Cards(Reserve(0)), std::vector<CardCode>{H2});
  EXPECT_EQ(Cards(Waste()), std::vector<CardCode>{H5});
}

TEST_F(SpaceRuleTest, PartnerColumnsRefillOuterGroups) {
  Lay({"partners", 14, -1, {}, {}, {}, {}});
  table.SetParam(gp::TableauColumns, 24);
  for (int i : {2, 3, 18, 8, 9, 11}) table.piles.TableauList[i].clear();
  std::map<int, CardCode> dealt;
  for (int i : {10, 14, 15}) dealt[i] = TopCode(table.piles.TableauList[i]);
  EXPECT_TRUE(FillSpaces(engine));
  // Column 2 takes from its partner 10. Column 3's partner 11 is empty, and so is everything
  // down to 8, so it takes from 15. Column 18's partner 10 is empty by then: it searches
  // 10 to 8, then 15 (empty too) and 14.
  EXPECT_EQ(Cards(Column(2)), std::vector<CardCode>{dealt.at(10)});
  EXPECT_EQ(Cards(Column(3)), std::vector<CardCode>{dealt.at(15)});
  EXPECT_EQ(Cards(Column(18)), std::vector<CardCode>{dealt.at(14)});
  for (int i : {10, 14, 15}) EXPECT_TRUE(Pile(Column(i)).empty()) << i;
}

TEST_F(SpaceRuleTest, EmptySlotsInsideColumnsTakeStockCards) {
  Lay({"slots", 16, -1, {H2, H3}, {}, {}, {}});
  table.piles.TableauList[4] = "000" + CardText(S9) + "000";
  EXPECT_TRUE(FillSpaces(engine));
  EXPECT_EQ(Cards(Column(4)), (std::vector<CardCode>{H3, S9, H2}));
  EXPECT_TRUE(table.cardTable.IsFaceUp(H2));
  EXPECT_TRUE(Pile(Stock()).empty());
}

struct OneSpaceCase {
  std::vector<int> empty;
  std::vector<int> stillEmpty;
};

TEST_F(SpaceRuleTest, StockFillsAllButOneSpace) {
  const OneSpaceCase cases[] = {
      {{1, 5, 8}, {5}},
      {{1, 2, 8}, {8}},
      {{5}, {5}},
      {{2}, {2}},
  };
  for (const OneSpaceCase& c : cases) {
    Lay({"one space", 17, -1, {H2, H3, H4}, {}, {}, {}});
    for (int i : c.empty) table.piles.TableauList[i].clear();
    FillSpaces(engine);
    std::vector<int> stillEmpty;
    for (int i = 0; i < ManyColumns; ++i) {
      if (Pile(Column(i)).empty()) stillEmpty.push_back(i);
    }
    EXPECT_EQ(stillEmpty, c.stillEmpty);
  }
}

// ---- The switch and its stored choice ----

TEST(GameAutoplayList, ReadsAndWritesTheGamesCharacter) {
  EXPECT_TRUE(GameAutoplayInList("", 12));
  EXPECT_TRUE(GameAutoplayInList("NNNN", 4));
  EXPECT_FALSE(GameAutoplayInList("YYYN", 3));
  EXPECT_TRUE(GameAutoplayInList("YYYX", 3));
  // Game 12 is character 13; a short list is padded with "Y" to 22 characters.
  const std::string written = WithGameAutoplay("NY", 12, false);
  EXPECT_EQ(written, "NYYYYYYYYYYYNYYYYYYYYY");
  EXPECT_FALSE(GameAutoplayInList(written, 12));
  EXPECT_EQ(WithGameAutoplay(written, 1, false), "NNYYYYYYYYYYNYYYYYYYYY");
  EXPECT_EQ(WithGameAutoplay("NNN", 2, true), "NNY");
}

class AutoplaySwitchTest : public AutoplayTest {
 protected:
  void SetUp() override {
    AutoplayTest::SetUp();
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    path = std::filesystem::path(testing::TempDir()) / ("autoplay_" + name + "_Cfg.dat");
    std::filesystem::remove(path);
    profile.emplace(path);
    table.mainGame.SetWord(word::AutoplayAllGames, autoplay_mode::PerGame);
    table.Write(pos::GameNumber, "0012");
    engine.autoplayActive = false;
  }
  void TearDown() override { std::filesystem::remove(path); }
  std::filesystem::path path;
  std::optional<ProfileFile> profile;
};

TEST_F(AutoplaySwitchTest, PerGameChoiceIsStoredAndRestored) {
  AutoplaySwitch sw(engine, *profile);
  sw.AtGameOpened();
  EXPECT_TRUE(sw.Checked());  // nothing stored: on
  EXPECT_TRUE(engine.autoplayActive);
  sw.Toggle();
  EXPECT_FALSE(engine.autoplayActive);
  EXPECT_EQ(profile->ReadString(section::Autoplay, "Games", ""), "YYYYYYYYYYYYNYYYYYYYYY");
  // Another game has its own choice; coming back restores game 12's.
  table.Write(pos::GameNumber, "8001");
  sw.AtGameOpened();
  EXPECT_TRUE(sw.Checked());
  table.Write(pos::GameNumber, "0012");
  sw.AtGameOpened();
  EXPECT_FALSE(sw.Checked());
  EXPECT_FALSE(engine.autoplayActive);
  // A custom game keeps its own key and leaves the list alone.
  table.Write(pos::GameNumber, "8001");
  sw.AtGameOpened();
  sw.Toggle();
  EXPECT_EQ(profile->ReadString(section::Autoplay, "Cust_8001", ""), "N");
  EXPECT_EQ(profile->ReadString(section::Autoplay, "Games", ""), "YYYYYYYYYYYYNYYYYYYYYY");
  sw.AtGameOpened();
  EXPECT_FALSE(sw.Checked());
}

TEST_F(AutoplaySwitchTest, SwitchingOnPlaysAtOnceAndOnlyWhereTheGameOffersIt) {
  table.mainGame.SetWord(word::AutoplayAllGames, autoplay_mode::AllGames);
  AutoplaySwitch sw(engine, *profile);
  sw.AtStartUp(false);
  EXPECT_FALSE(sw.Checked());
  Put(Column(0), {AH});
  sw.Toggle();
  EXPECT_TRUE(Pile(Column(0)).empty());
  // One switch for all games writes nothing per game.
  EXPECT_EQ(profile->ReadString(section::Autoplay, "Games", "none"), "none");
  // A game without autoplay keeps the mark but plays nothing.
  table.SetParam(gp::AutoplayAvailable, 0);
  sw.Refresh();
  EXPECT_TRUE(sw.Checked());
  EXPECT_FALSE(sw.On());
  EXPECT_FALSE(engine.autoplayActive);
}

TEST_F(AutoplaySwitchTest, OnAtEveryNewDealInItsMode) {
  AutoplaySwitch sw(engine, *profile);
  for (int mode : {autoplay_mode::AllGames, autoplay_mode::PerGame, autoplay_mode::OnAtNewDeal}) {
    SCOPED_TRACE(mode);
    table.mainGame.SetWord(word::AutoplayAllGames, mode);
    if (sw.Checked()) sw.Toggle();
    sw.AtNewDeal();
    EXPECT_EQ(sw.Checked(), mode == autoplay_mode::OnAtNewDeal);
  }
}

// ---- Over the catalogue ----

constexpr long long Deals[] = {1, 29, 4711, 123456, 8675309, 31415926};

// Undoes the automatic moves one by one: each took one card up to one foundation, and that
// foundation accepted that card in the position before.
void ExpectOnlyAcceptedCardsWentUp(CatalogueTable& game) {
  Table before = game.table;
  HeadlessTableView view;
  Engine replay{before, view};
  replay.history = game.engine.history;
  while (replay.history.Steps() > 0) {
    const Table after = before;
    ASSERT_TRUE(replay.history.Undo(before));
    int grown = 0;
    for (int i = 0; i < MaxFoundations; ++i) {
      const PileString& was = before.piles.FoundationList[i];
      const PileString& now = after.piles.FoundationList[i];
      if (was == now) continue;
      ++grown;
      ASSERT_EQ(CardCount(now), CardCount(was) + 1);
      ASSERT_EQ(now.substr(0, was.size()), was);
      const CardCode card = TopCode(now);
      EXPECT_TRUE(BuildingRules(replay).CanDropOnPile(card, {PileGroup::Foundation, i}))
          << CardText(card) << " on foundation " << i;
    }
    EXPECT_EQ(grown, 1);
  }
}

TEST(AutoplayCatalogue, AutoplayKeepsEveryCardAndPlaysOnlyAcceptedCards) {
  CatalogueTable game;
  for (int number : CatalogueGames()) {
    SCOPED_TRACE(number);
    if (!game.Load(number)) continue;
    for (long long deal : Deals) {
      game.Deal(deal);
      game.table.mainGame.SetWord(word::DealDrawn, 1);
      game.engine.autoplayActive = game.table.Param(gp::AutoplayAvailable) != 0;
      const std::vector<CardCode> dealt = CardsInPlay(game.table);
      PlayAutomaticMoves(game.engine);
      EXPECT_EQ(CardsInPlay(game.table), dealt);
      ExpectOnlyAcceptedCardsWentUp(game);
    }
  }
}

}  // namespace
}  // namespace quillon::test
