// What pointer input asks of the screen: the carried image from the lift to the drop, and the
// pointer's shape at rest and while carrying.
#include <gtest/gtest.h>

#include <vector>

#include "play_session.h"

namespace quillon::test {
namespace {

constexpr long long KlondikeDeal = 1234;  // Fila04 holds the ace of spades on top

struct Moved {
  int x;
  int y;
  bool operator==(const Moved&) const = default;
};

// Records what the engine and the pointer input ask for, in the order of the calls, so that tests
// can compare whole sequences. Everything not overridden keeps the headless behaviour.
class RecordingView : public HeadlessTableView {
 public:
  void BeginCarriedImage(PileRef from, int firstIndex, int grabX, int grabY) override {
    began.push_back({from, firstIndex, grabX, grabY});
  }
  void MoveCarriedImage(int x, int y) override { moved.push_back({x, y}); }
  void EndCarriedImage() override { ++ended; }
  void SetPointerCursor(int cursorNumber) override { cursors.push_back(cursorNumber); }

  struct Began {
    PileRef from;
    int firstIndex;
    int grabX;
    int grabY;
  };
  std::vector<Began> began;
  std::vector<Moved> moved;
  int ended = 0;
  std::vector<int> cursors;
};

class CarriedImage : public ::testing::Test {
 protected:
  // The table of a started game, played through a view of its own.
  std::unique_ptr<PlaySession> session = StartGame(KlondikeGame, KlondikeDeal);
  RecordingView view;
  // Members are built in the order of declaration: session and view must stand before the engine
  // that is given them, and the engine before input.
  Engine engine{session->table, view};
  PointerInput input{engine};
};

TEST_F(CarriedImage, FollowsThePointerFromTheLiftToTheDrop) {
  // Indexes count from 0 and pile names from 1, so index 3 is Fila04.
  const CardRect card = TopCardRect(session->table, {PileGroup::Tableau, 3});
  const int pressX = card.left + 10;
  const int pressY = card.top + 12;
  input.TablePress(PointerButton::Left, pressX, pressY);
  ASSERT_EQ(view.began.size(), 1u);
  EXPECT_EQ(view.began[0].from, (PileRef{PileGroup::Tableau, 3}));
  // The fourth Klondike column is dealt four cards; counted from the bottom, the top one has index
  // 3.
  EXPECT_EQ(view.began[0].firstIndex, 3);
  EXPECT_EQ(view.began[0].grabX, 10);
  EXPECT_EQ(view.began[0].grabY, 12);
  const std::vector<Moved> path = {{pressX + 5, pressY - 3}, {300, 40}, {0, 0}};
  for (const Moved& p : path) input.TableMove(p.x, p.y, true);
  // Each expected place is the pointer less the grab offset (10, 12): the pointer at (300, 40)
  // puts the image at (290, 28). At (0, 0) it goes to (-10, -12), so the image is not held back at
  // the table's edge.
  const std::vector<Moved> tops = {{card.left + 5, card.top - 3}, {290, 28}, {-10, -12}};
  EXPECT_EQ(view.moved, tops);
  input.TableRelease(PointerButton::Left, 0, 0);
  EXPECT_EQ(view.ended, 1);
  EXPECT_FALSE(input.Carrying());
}

TEST_F(CarriedImage, CursorsFollowTheCursorOption) {
  struct Case {
    const char* option;
    int atRest;
    int carrying;
  };
  const std::vector<Case> cases = {{"10", 0, 0}, {"12", 12, 22}, {"15", 15, 25}};
  const CardRect card = TopCardRect(session->table, {PileGroup::Tableau, 3});
  for (const Case& c : cases) {
    session->table.Write(pos::CursorChoice, c.option);
    // View and engine serve all the cases, so the cursors of the case before must be dropped.
    view.cursors.clear();
    input.TablePress(PointerButton::Left, card.left + 4, card.top + 4);
    input.TableMove(card.left + 40, card.top + 40, true);
    input.TableRelease(PointerButton::Left, card.left + 40, card.top + 40);
    // The whole list is compared: one change to the carrying shape and one back, with no repeats
    // for further pointer events.
    EXPECT_EQ(view.cursors, (std::vector<int>{c.carrying, c.atRest})) << c.option;
  }
}

}  // namespace
}  // namespace quillon::test
