// Presses, drags and releases through the pointer handlers, on a Klondike deal whose cards are
// known: Fila01 holds the seven of clubs, Fila02 the eight of clubs on top, Fila04 the ace of
// spades, Fila05 the ten of spades, the waste turns the seven of hearts first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/card_location.h"
#include "play_session.h"

namespace quillon::test {
namespace {

constexpr long long KlondikeDeal = 1234;

class KlondikePointer : public ::testing::Test {
 protected:
  void SetUp() override { session = StartGame(KlondikeGame, KlondikeDeal); }
  std::string Dump() const { return session->Dump(); }
  PilePoint Point(const std::string& pile, int depth) const {
    return session->CardPoint(*ParsePileName(pile), depth);
  }
  std::unique_ptr<PlaySession> session;
};

TEST_F(KlondikePointer, RefusedActionsChangeNothing) {
  const std::vector<std::string> refused = {
      "drag Fila01 0 Fila02",  // seven of clubs on the eight of clubs: same colour
      "drag Fila01 0 Dest01",  // a seven on an empty foundation
      "drag Fila07 1 Fila01",  // a face-down card
      "drag Fila05 0 Fila03",  // ten of spades on the five of hearts
      "drag Fila02 0 Fila02",  // back onto its own column
      "drag Fila03 0 Mazzo",   // the stock takes no card
      "click Fila03",          // a press and release without motion
      "click Dest01",          // an empty foundation
  };
  for (const std::string& line : refused) {
    const std::string before = Dump();
    Play(*session, line);
    EXPECT_EQ(Dump(), before) << line;
    EXPECT_FALSE(session->input.Carrying()) << line;
    EXPECT_EQ(session->engine.carry.card, 0) << line;
  }
  // The same handlers do move a card that may go.
  Play(*session, "drag Fila04 0 Dest01");
  EXPECT_EQ(LocateCard(session->table, 40), (PileRef{PileGroup::Foundation, 0}));
}

TEST_F(KlondikePointer, OnlyTheReleaseEndsACarry) {
  const PilePoint seven = Point("Fila01", 0);
  session->input.TablePress(PointerButton::Left, seven.x, seven.y);
  EXPECT_TRUE(session->input.Carrying());
  EXPECT_EQ(session->engine.carry.card, 33);
  // A second button during the carry is ignored; only the release ends it.
  session->input.TablePress(PointerButton::Right, seven.x, seven.y);
  EXPECT_EQ(session->engine.carry.card, 33);
  session->input.TableRelease(PointerButton::Left, seven.x, seven.y);
  EXPECT_FALSE(session->input.Carrying());
}

TEST_F(KlondikePointer, StockPressActsAtTheRelease) {
  const PilePoint stock = Point("Mazzo", 0);
  const int stockCards = CardCount(session->table.piles.StockList[StockIndex]);
  session->input.TablePress(PointerButton::Left, stock.x, stock.y);
  session->input.TableRelease(PointerButton::Left, stock.x, stock.y);
  EXPECT_EQ(CardCount(session->table.piles.StockList[StockIndex]), stockCards - 1);
  // A double-click on the stock turns it twice: the second press is a press of its own.
  session->input.TablePress(PointerButton::Left, stock.x, stock.y);
  session->input.TableRelease(PointerButton::Left, stock.x, stock.y);
  session->input.TableDoubleClick(stock.x, stock.y);
  session->input.TablePress(PointerButton::Left, stock.x, stock.y);
  session->input.TableRelease(PointerButton::Left, stock.x, stock.y);
  EXPECT_EQ(CardCount(session->table.piles.StockList[StockIndex]), stockCards - 3);
}

TEST_F(KlondikePointer, DoubleClickSendsUpWithoutStartingADrag) {
  const PilePoint ace = Point("Fila04", 0);
  session->input.TablePress(PointerButton::Left, ace.x, ace.y);
  session->input.TableRelease(PointerButton::Left, ace.x, ace.y);
  session->input.TableDoubleClick(ace.x, ace.y);
  EXPECT_EQ(LocateCard(session->table, 40), (PileRef{PileGroup::Foundation, 0}));
  // The second press of the double-click lands on the card now uncovered; it is swallowed.
  const std::string before = Dump();
  session->input.TablePress(PointerButton::Left, ace.x, ace.y);
  EXPECT_FALSE(session->input.Carrying());
  session->input.TableRelease(PointerButton::Left, ace.x, ace.y);
  EXPECT_EQ(Dump(), before);
  // The press after it is an ordinary one again.
  session->input.TablePress(PointerButton::Left, ace.x, ace.y);
  EXPECT_TRUE(session->input.Carrying());
  session->input.TableRelease(PointerButton::Left, ace.x, ace.y);
}

TEST_F(KlondikePointer, ShortcutsFollowTheOptions) {
  struct Case {
    const char* command;
    Field option;
    const char* value;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"rclick Fila04", pos::RightClickToFoundations, "Y", true},
      {"rclick Fila04", pos::RightClickToFoundations, "N", false},
      {"dblclick Fila04", pos::DoubleClickToFoundations, "Y", true},
      {"dblclick Fila04", pos::DoubleClickToFoundations, "N", false},
  };
  for (const Case& c : cases) {
    SetUp();
    session->table.Write(c.option, c.value);
    Play(*session, c.command);
    EXPECT_EQ(LiesOn(LocateCard(session->table, 40), {PileGroup::Foundation, 0}), c.moves)
        << c.command << " with " << c.value;
  }
}

TEST_F(KlondikePointer, PeekShowsACoveredCardUntilTheRelease) {
  // The seven of hearts goes onto the eight of clubs, which it then covers.
  Play(*session, "stock");
  Play(*session, "drag Mazzo_Vis 0 Fila02");
  ASSERT_EQ(TopCode(session->table.piles.TableauList[1]), 7);
  const PilePoint covered = Point("Fila02", 1);
  session->input.TablePress(PointerButton::Middle, covered.x, covered.y);
  ASSERT_TRUE(session->input.PeekPosition().has_value());
  session->input.TableRelease(PointerButton::Middle, covered.x, covered.y);
  EXPECT_FALSE(session->input.PeekPosition().has_value());
  // Over a face-down card there is nothing to show.
  const int beeps = session->view.beeps;
  const PilePoint hidden = Point("Fila07", 1);
  session->input.TablePress(PointerButton::Middle, hidden.x, hidden.y);
  EXPECT_FALSE(session->input.PeekPosition().has_value());
  EXPECT_EQ(session->view.beeps, beeps + 1);
  session->input.TableRelease(PointerButton::Middle, hidden.x, hidden.y);
}

TEST(PileAt, FindsTheUppermostCardUnderThePoint) {
  const auto session = StartGame(KlondikeGame, KlondikeDeal);
  const Table& table = session->table;
  for (int depth = 0; depth < 7; ++depth) {
    const PilePoint p = session->CardPoint({PileGroup::Tableau, 6}, depth);
    const PileHit hit = PileAt(table, p.x, p.y, false);
    ASSERT_TRUE(hit.pile.has_value()) << depth;
    EXPECT_EQ(*hit.pile, (PileRef{PileGroup::Tableau, 6}));
    EXPECT_EQ(hit.index, 6 - depth);
    EXPECT_EQ(hit.card, CardAt(table.piles.TableauList[6], 6 - depth));
  }
  // An empty foundation is hit; the gap between two columns is not.
  const PilePoint dest = session->CardPoint({PileGroup::Foundation, 0}, 0);
  EXPECT_EQ(PileAt(table, dest.x, dest.y, false).pile, (PileRef{PileGroup::Foundation, 0}));
  const CardSizeClass size = CurrentCardSize(table);
  const PilePoint base = PileBase(table, {PileGroup::Tableau, 0});
  const int gapX = base.x + size.width + 1;
  ASSERT_LT(gapX, PileBase(table, {PileGroup::Tableau, 1}).x);
  EXPECT_FALSE(PileAt(table, gapX, base.y + 2, false).pile.has_value());
}

}  // namespace
}  // namespace quillon::test
