// Random presses, motions, releases and clicks all over the table, in every game of the
// catalogue: whatever the pointer does, every card stays in play exactly once, and undoing
// every step brings back the dealt table.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "catalogue_table.h"
#include "engine/history_commands.h"
#include "engine/pile_geometry.h"
#include "engine/pile_places.h"
#include "play_session.h"

namespace quillon::test {
namespace {

constexpr long long RandomDeal = 4242;
constexpr int ActionsPerGame = 2000;
// Picked points span 0 to 1023 across and 0 to 767 down, so many miss every pile.
constexpr int TableWidth = 1024;
constexpr int TableHeight = 768;
// One generator runs through all the games in turn, so the actions a game gets depend on the draws
// made for the games before it.
constexpr unsigned Seed = 20261218;

// Half the points fall on a pile of the game, so that cards are lifted and dropped.
class PointPicker {
 public:
  // Both references are kept, so the table and the generator must outlive the picker. The list of
  // piles is fixed here, from those shown at construction.
  PointPicker(const Table& table, std::mt19937& random) : table_(table), random_(random) {
    for (PileGroup group :
         {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
      const int count = group == PileGroup::Stock        ? StockPileCount
                        : group == PileGroup::Foundation ? table.Param(gp::Foundations)
                        : group == PileGroup::Tableau    ? table.Param(gp::TableauColumns)
                                                         : table.Param(gp::Reserves);
      for (int i = 0; i < count; ++i) {
        if (IsPileShown(table, {group, i})) piles_.push_back({group, i});
      }
    }
  }
  PilePoint Next() {
    if (piles_.empty() || Coin() == 0)
      return {Within(0, TableWidth - 1), Within(0, TableHeight - 1)};
    const PileRef pile =
        piles_[static_cast<std::size_t>(Within(0, static_cast<int>(piles_.size()) - 1))];
    const CardSizeClass size = CurrentCardSize(table_);
    // Measured afresh for each point, because a pile's extent can change as cards come and go. The
    // right and bottom edges are taken as exclusive, hence the - 1.
    const PileArea a = PileCoverage(table_, pile, size.width, size.height);
    return {Within(a.left, a.right - 1), Within(a.top, a.bottom - 1)};
  }

 private:
  int Within(int low, int high) {
    // The distribution requires low <= high. An area with left and right both 10 asks for
    // Within(10, 9), which the max turns into 10.
    return std::uniform_int_distribution<int>(low, std::max(low, high))(random_);
  }
  int Coin() { return Within(0, 1); }
  const Table& table_;
  std::mt19937& random_;
  std::vector<PileRef> piles_;
};

// ActionCount must stay last: the test draws from 0 to ActionCount - 1, here 0 to 5.
enum Action { Press, Move, Release, DoubleClick, RightClick, MiddleClick, ActionCount };

TEST(RandomPointer, CardsStayInPlayAndUndoRestoresTheDeal) {
  std::mt19937 random(Seed);
  std::uniform_int_distribution<int> pickAction(0, ActionCount - 1);
  for (int game : CatalogueGames()) {
    SCOPED_TRACE("game " + std::to_string(game));
    const auto session = StartGame(game, RandomDeal);
    Table dealt = session->table;
    const std::vector<CardCode> cards = CardsInPlay(dealt);
    PointerInput& input = session->input;
    PointPicker points(session->table, random);
    for (int i = 0; i < ActionsPerGame && session->table.stateFlags.IsSet(GameInProgress); ++i) {
      const PilePoint p = points.Next();
      const int x = p.x;
      const int y = p.y;
      switch (pickAction(random)) {
        // Press, Move and Release are separate draws, so a carry can span many actions, a press
        // can come during a carry and a release without a press.
        case Press: input.TablePress(PointerButton::Left, x, y); break;
        case Move: input.TableMove(x, y, input.Carrying()); break;
        case Release: input.TableRelease(PointerButton::Left, x, y); break;
        case DoubleClick:
          input.TablePress(PointerButton::Left, x, y);
          input.TableRelease(PointerButton::Left, x, y);
          input.TableDoubleClick(x, y);
          input.TablePress(PointerButton::Left, x, y);
          input.TableRelease(PointerButton::Left, x, y);
          break;
        case RightClick:
          input.TablePress(PointerButton::Right, x, y);
          input.TableRelease(PointerButton::Right, x, y);
          break;
        case MiddleClick:
          input.TablePress(PointerButton::Middle, x, y);
          input.TableRelease(PointerButton::Middle, x, y);
          break;
      }
      // Compared after every action, also in the middle of a carry. A failure ends the whole test,
      // leaving the remaining games unplayed.
      ASSERT_EQ(CardsInPlay(session->table), cards) << "after action " << i;
    }
    // The last action may leave a carry open; it has to end before the undoing starts.
    input.TableRelease(PointerButton::Left, 0, 0);
    EXPECT_FALSE(input.Carrying());
    if (!session->table.stateFlags.IsSet(GameInProgress)) continue;  // won or ended
    // Undo does the work in the condition, and the loop ends when it returns false.
    while (Undo(session->engine)) {
    }
    EXPECT_TRUE(SamePosition(session->table, dealt));
  }
}

}  // namespace
}  // namespace quillon::test
