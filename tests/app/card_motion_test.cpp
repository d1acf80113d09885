// Cards in motion over a dealt table: what the moving image covered comes back exactly, only
// the changed area is reported, a drop stays on the table, and flights take their steps.
#include "render/card_motion.h"

#include <gtest/gtest.h>

#include "core/pile_string.h"
#include "engine/pile_geometry.h"
#include "tests/render/drawing/drawing_fixture.h"

namespace quillon::testing {
namespace {

using std::chrono::milliseconds;

class CardMotionTest : public DrawingTest {
 protected:
  void SetUp() override {
    OpenGame(SpiderGame);
    motion.emplace(table, *graphics,
                   MotionImages{const_cast<QImage&>(renderer->Surface()),
                                const_cast<QImage&>(renderer->TableBuffer())});
    motion->onSurfaceChanged = [this](const QRect& r) { reported += r; };
    motion->wait = [this](milliseconds d) { waits.push_back(d); };
  }
  // What the window shows where no card moves: TableBuffer at the scroll offset.
  QImage Table() const {
    return renderer->TableBuffer()
        .copy(0, table.mainGame.Word(word::ScrollOffset), renderer->Surface().width(),
              renderer->Surface().height())
        .convertToFormat(renderer->Surface().format());
  }
  // The surface differs from the table only inside `allowed`.
  static bool SameOutside(const QImage& a, const QImage& b, const QRect& allowed) {
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        if (!allowed.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) return false;
      }
    }
    return true;
  }
  PileRef Column(int i) const { return {PileGroup::Tableau, i}; }
  int TopIndex(PileRef pile) const { return CardCount(table.piles.Pile(pile)) - 1; }

  std::optional<CardMotion> motion;
  QRegion reported;
  std::vector<milliseconds> waits;
};

TEST(FlightStep, FollowsTheDistanceAndIsNeverLongerThanIt) {
  const struct {
    int distance;
    bool fast;
    int step;
  } cases[] = {{100, false, 19}, {300, false, 39}, {600, false, 52}, {-300, false, 39},
               {300, true, 35},  {0, false, 0},    {1, false, 1},    {3, true, 1}};
  for (const auto& c : cases) EXPECT_EQ(FlightStep(c.distance, c.fast), c.step) << c.distance;
}

TEST(FlightPath, TakesEqualStepsAlongTheLongerAxisAndEndsAtTheTarget) {
  const std::vector<QPoint> right = FlightPath({0, 0}, {300, 0}, false);
  ASSERT_EQ(right.size(), 8u);
  EXPECT_EQ(right.front(), QPoint(39, 0));
  EXPECT_EQ(right[6], QPoint(273, 0));
  EXPECT_EQ(right.back(), QPoint(300, 0));
  // Up and to the left, y the longer way: x follows in proportion and never overshoots.
  const std::vector<QPoint> diagonal = FlightPath({200, 400}, {100, 100}, false);
  ASSERT_FALSE(diagonal.empty());
  EXPECT_EQ(diagonal.back(), QPoint(100, 100));
  for (std::size_t k = 1; k < diagonal.size(); ++k) {
    EXPECT_LT(diagonal[k].y(), diagonal[k - 1].y());
    EXPECT_LE(diagonal[k].x(), diagonal[k - 1].x());
    EXPECT_GE(diagonal[k].x(), 100);
  }
  const QPoint middle = diagonal[diagonal.size() / 2];
  EXPECT_NEAR(200 - middle.x(), (400 - middle.y()) / 3.0, 1.0);
  EXPECT_TRUE(FlightPath({5, 5}, {5, 5}, false).empty());
}

TEST_F(CardMotionTest, EveryFrameRestoresWhatTheImageUncoveredAndReportsOnlyTheChangedArea) {
  const PileRef column = Column(0);
  motion->LiftPileCards(column, TopIndex(column) - 2);  // a run of three cards
  ASSERT_FALSE(motion->DragImage().isNull());
  EXPECT_GT(motion->DragImage().height(), CardHeight());
  const QImage table0 = Table();
  const CardCode firstCard = CardAt(table.piles.Pile(column), TopIndex(column) - 2);
  const QImage& first = table.cardTable.IsFaceUp(firstCard) ? Face(firstCard) : Back();
  // Right-down, left-up, right-up, left-down, a jump far away, and back onto the piles.
  const QPoint path[] = {{300, 300}, {307, 311}, {301, 298}, {312, 290},
                         {305, 296}, {700, 100}, {40, 150}};
  for (const QPoint& at : path) {
    reported = QRegion();
    const QImage before = renderer->Surface().copy();
    ASSERT_TRUE(motion->MoveImageTo(at.x(), at.y(), false));
    // Around the image (and its shadow) the window shows the table exactly again.
    const QRect extent(
        at, motion->DragImage().size() + QSize(DragShadowOffset + 16, DragShadowOffset + 16));
    EXPECT_TRUE(SameOutside(renderer->Surface(), table0, extent)) << at.x() << "," << at.y();
    // The first card's face shows at the new place.
    const QRect card(at, QSize(CardWidth(), CardHeight()));
    EXPECT_TRUE(
        ShowsPicture(renderer->Surface(), card, VisiblePart(column, TopIndex(column) - 2), first));
    // Every pixel that changed was reported, and little more than the old and new places.
    const QRect differs = DifferenceBounds(before, renderer->Surface());
    EXPECT_TRUE(differs.isEmpty() || reported.contains(differs));
    long area = 0;
    for (const QRect& r : reported) area += static_cast<long>(r.width()) * r.height();
    EXPECT_LE(area, 2L * (extent.width() * extent.height()));
  }
  EXPECT_FALSE(motion->MoveImageTo(40, 150, false));  // already there
  motion->HideImage();
  EXPECT_TRUE(SameOutside(renderer->Surface(), table0, QRect()));
  EXPECT_TRUE(SameOutside(Table(), table0, QRect()));  // a carry leaves the table picture alone
}

TEST_F(CardMotionTest, ADropStaysInTableBufferEvenAtTheLastPosition) {
  const CardCode card = CardAt(table.piles.Pile(Column(1)), TopIndex(Column(1)));
  motion->PrepareCard(card);
  const QRect place(500, 400, CardWidth(), CardHeight());
  ASSERT_TRUE(motion->MoveImageTo(place.x(), place.y(), false));
  EXPECT_FALSE(ShowsPicture(Table(), place, QRect(0, 0, CardWidth(), CardHeight()), Face(card)));
  EXPECT_FALSE(motion->MoveImageTo(place.x(), place.y(), true));
  EXPECT_TRUE(ShowsPicture(Table(), place, QRect(0, 0, CardWidth(), CardHeight()), Face(card)));
}

TEST_F(CardMotionTest, AFlightWaitsOnceAStepAndLandsOnTheTable) {
  const CardCode card = CardAt(table.piles.Pile(Column(2)), TopIndex(Column(2)));
  table.Write(pos::CardMoveSpeed, "10");
  motion->PrepareCard(card);
  motion->AnimateMove({{200, 400}, {500, 400}, false, false});
  EXPECT_EQ(waits, std::vector<milliseconds>(8, milliseconds(10)));
  const QRect place(500, 400, CardWidth(), CardHeight());
  EXPECT_TRUE(ShowsPicture(Table(), place, QRect(0, 0, CardWidth(), CardHeight()), Face(card)));
  EXPECT_TRUE(SameOutside(renderer->Surface(), Table(), QRect()));  // no trail left behind

  // Fast flights wait half as long; speed 0 never waits.
  waits.clear();
  motion->PrepareCard(card);
  motion->AnimateMove({{200, 400}, {500, 400}, false, true});
  EXPECT_EQ(waits, std::vector<milliseconds>(9, milliseconds(5)));
  // A lifted landing ends the flight short by the shadow, then settles after a double wait.
  waits.clear();
  const QRect settled(650, 450, CardWidth(), CardHeight());
  const QPoint lifted = settled.topLeft() - QPoint(DragShadowOffset, DragShadowOffset);
  EXPECT_FALSE(ShowsPicture(Table(), settled, QRect(0, 0, CardWidth(), CardHeight()), Face(card)));
  motion->PrepareCard(card);
  motion->AnimateMove({{200, 400}, settled.topLeft(), true, false});
  const std::size_t steps = FlightPath({200, 400}, lifted, false).size();
  ASSERT_EQ(waits.size(), steps + 1);
  EXPECT_EQ(waits.back(), milliseconds(20));
  EXPECT_TRUE(ShowsPicture(Table(), settled, QRect(0, 0, CardWidth(), CardHeight()), Face(card)));
  EXPECT_TRUE(SameOutside(renderer->Surface(), Table(), QRect()));
  waits.clear();
  table.Write(pos::CardMoveSpeed, "0");
  motion->PrepareCard(card);
  motion->AnimateMove({{200, 400}, {500, 400}, false, false});
  EXPECT_TRUE(waits.empty());
}

TEST_F(CardMotionTest, AFlightToAPileOffTheTableLeavesTheTablePictureUnchanged) {
  table.Write(pos::CardMoveSpeed, "0");
  const QImage table0 = Table();
  motion->PrepareCard(CardAt(table.piles.Pile(Column(3)), TopIndex(Column(3))));
  motion->AnimateMove({{200, 400}, {-10000, 400}, false, false});
  EXPECT_TRUE(SameOutside(Table(), table0, QRect()));
  EXPECT_TRUE(SameOutside(renderer->Surface(), table0, QRect()));
}

}  // namespace
}  // namespace quillon::testing
