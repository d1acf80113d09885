/*
 * Checks the coordinates that ComputeLayout stores for the stock, foundations, tableau and
 * reserves. A test describes a game as a GameShape, lays it out through the fixture and compares
 * the stored positions with worked-out pixels or with the positions of other piles. Within one
 * test the table is kept between layouts, which some tests use to show that old positions or
 * settings do or do not carry over. The last part runs many shapes over several windows and card
 * sizes and leaves the judgement to LayoutFaults.
 */
#include "games/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout_checks.h"

namespace quillon::testing {
namespace {

// A window of round numbers: the table from y 50 to 740, 1014 pixels wide.
LayoutArea PlainArea(int width = 1014, int windowHeight = 768) {
  // A smaller windowHeight moves the bottom up with it (480 gives 452), but the screen stays 768
  // high. The left edge and scroll position keep their defaults.
  LayoutArea area;
  area.top = 50;
  area.bottom = windowHeight - 28;
  area.width = width;
  area.windowHeight = windowHeight;
  area.screenHeight = 768;
  return area;
}

// The base most tests vary: stock and waste in row 1, four foundations in row 1 and seven columns
// in row 2. The foundation and tableau styles and rows come from GameShape's defaults.
GameShape KlondikeShape() {
  GameShape s;
  s.stockPiles = 2;
  s.stockStyle = 4;
  s.stockRow = 1;
  s.foundations = 4;
  s.columns = 7;
  return s;
}

class LayoutTest : public ::testing::Test {
 protected:
  // The default 'B' card is 71 by 96, and the bare 71 and 96 in the expected values rest on that.
  // The card is kept so that LayoutFaults can be given the same one afterwards.
  void LayOut(const GameShape& shape, const LayoutArea& area, char size = 'B') {
    SetGameShape(table, shape);
    card = CardClass(size);
    ComputeLayout(table, area, card);
  }
  TMainGame& game() { return table.mainGame; }
  // Distance from left edge to left edge, so card width plus gap. Needs at least two columns, as
  // an unused second column is parked off the table.
  int Pitch() const { return table.mainGame.TableauX[1] - table.mainGame.TableauX[0]; }

  Table table;
  CardSizeClass card{};
};

// ---------------------------------------------------------------------------------------------
// The rows every row-based arrangement starts from.

struct RowCase {
  // Becomes part of the test's name, so it must be unique and hold nothing but letters, digits and
  // underscores.
  const char* name;
  int windowHeight;
  int stockStyle;
  int stockRow;
  int tableauStyle;
  int tableauRow;
  int stockTop;
  int foundationTop;
  int tableauTop;
};

// LayoutTest already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RowTopTest : public LayoutTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowTopTest, GroupsStartAtTheirRowTop) {
  const RowCase& c = GetParam();
  GameShape shape = KlondikeShape();
  shape.stockStyle = c.stockStyle;
  shape.stockRow = c.stockRow;
  shape.tableauStyle = c.tableauStyle;
  shape.tableauRow = c.tableauRow;
  LayOut(shape, PlainArea(1014, c.windowHeight));
  // In the plain case row 1 starts at 50 + 10 + 15 = 75 and row 2 at 75 + 96 + 10 = 181. On the
  // low window this becomes 50 + 5 + 15 = 70 and 70 + 96 + 5 = 171.
  EXPECT_EQ(game().StockY[0], c.stockTop);
  EXPECT_EQ(game().FoundationY[0], c.foundationTop);
  EXPECT_EQ(game().TableauY[0], c.tableauTop);
}

// T = 50, card height 96.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowTopTest,
    ::testing::Values(
        // The stock's row 1 lowers row 1 by 15; the row gap is 10.
        RowCase{"StockInRowOne", 768, 4, 1, 1, 2, 75, 75, 181},
        // Stock style 3 widens the gap after row 1 to 25.
        RowCase{"StockStyleThree", 768, 3, 1, 1, 2, 75, 75, 196},
        // A stock in row 2 leaves row 1 at T + 10 and also widens the gap; row 3 follows a
        // margin below row 2's cards.
        RowCase{"StockInRowTwo", 768, 4, 2, 1, 3, 181, 60, 287},
        // Row 4 is two margins and two cards below row 2.
        RowCase{"TableauInRowFour", 768, 4, 1, 1, 4, 75, 75, 393},
        // A low window: margin 5 and gaps 5 smaller.
        RowCase{"LowWindow", 480, 4, 1, 1, 2, 70, 70, 171},
        RowCase{"LowWindowStockStyleThree", 480, 3, 1, 1, 2, 70, 70, 186},
        // Tableau style 15 moves rows 1..3 to T + 15, T + ch + 20, T + 2ch + 25.
        RowCase{"StackedRows", 768, 4, 1, 15, 2, 65, 65, 166},
        RowCase{"StackedRowsThird", 768, 4, 1, 15, 3, 65, 65, 267}),
    [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------------------------------------
// Row-based arrangements: the rows line up on one grid.

TEST_F(LayoutTest, KlondikeRowPutsStockAndWasteOverTheFirstColumnsAndFoundationsOverTheLast) {
  LayOut(KlondikeShape(), PlainArea());
  // Gap 5, plus the shadow 9, plus 15 for stock style 4; the row of 7 is centred (343 / 2
  // rounds to the even 172).
  EXPECT_EQ(Pitch(), 71 + 29);
  // Seven cards and six gaps take 7 * 71 + 6 * 29 = 671 of 1014 pixels, which leaves 343 to share
  // between both sides.
  EXPECT_EQ(game().TableauX[0], 172);
  EXPECT_EQ(game().StockX[0], game().TableauX[0]);
  EXPECT_EQ(game().StockX[1], game().TableauX[1]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(game().FoundationX[i], game().TableauX[3 + i]) << i;
}

TEST_F(LayoutTest, ShadowOffNarrowsTheGap) {
  // Has to be written before the layout reads it. SetGameShape clears the numeric parameters
  // alone, so the setting is still there when the gap is computed, and the gap loses the shadow's
  // 9.
  table.Write(pos::CardsShadowed, "N");
  LayOut(KlondikeShape(), PlainArea());
  EXPECT_EQ(Pitch(), 71 + 20);
}

TEST_F(LayoutTest, CanfieldRowLeavesTheWasteColumnFreeBetweenReserveAndTableau) {
  GameShape s = KlondikeShape();
  s.stockStyle = 3;
  s.columns = 4;
  s.tableauStyle = 12;
  s.reserves = 1;
  s.reserveStyle = 5;
  s.reserveRow = 2;
  LayOut(s, PlainArea());
  const int pitch = Pitch();
  EXPECT_EQ(game().ReserveX[0], game().StockX[0]);
  EXPECT_EQ(game().ReserveY[0], game().TableauY[0]);
  // The reserve is under the stock and the tableau starts two places further on, so the place
  // under the waste stays empty.
  EXPECT_EQ(game().TableauX[0] - game().ReserveX[0], 2 * pitch);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(game().FoundationX[i], game().TableauX[i]) << i;
  EXPECT_TRUE(LayoutFaults(table, PlainArea(), card).empty());
}

TEST_F(LayoutTest, FreeCellRowPutsCellsAndFoundationsSideBySideOverWideColumns) {
  GameShape s;
  s.foundations = 4;
  s.columns = 8;
  s.tableauStyle = 10;
  s.reserves = 4;
  s.reserveStyle = 4;
  s.reserveRow = 1;
  LayOut(s, PlainArea());
  // Eight cards and seven gaps of 30 need 778 pixels, so the wide gap fits without shrinking.
  EXPECT_EQ(Pitch(), 71 + 30);  // twice the spacing value
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(game().ReserveX[i], game().TableauX[i]) << i;
    EXPECT_EQ(game().FoundationX[i], game().TableauX[4 + i]) << i;
    EXPECT_EQ(game().ReserveY[i], 60);  // no stock: row 1 is not lowered
  }
}

TEST_F(LayoutTest, TableauNarrowerThanTheRowAboveIsCentredUnderIt) {
  GameShape s;  // a stock and eight foundations over eight columns
  s.stockPiles = 1;
  s.stockStyle = 4;
  s.stockRow = 1;
  s.foundations = 8;
  s.columns = 8;
  s.tableauStyle = 3;
  LayOut(s, PlainArea());
  const int pitch = Pitch();
  EXPECT_EQ(pitch, 71 + 15);  // the spacing value
  // The upper row has nine places, one stock and eight foundations, against eight columns. The one
  // spare place is split, leaving half a pitch (43) on either side.
  EXPECT_EQ(game().TableauX[0] - game().StockX[0], pitch / 2);
  EXPECT_EQ(game().FoundationX[7] - game().TableauX[7], pitch / 2);
}

TEST_F(LayoutTest, LowWindowWithManyFoundationsAndAWasteUsesTheSmallSpacing) {
  GameShape s = KlondikeShape();
  s.foundations = 8;
  s.columns = 10;
  s.tableauStyle = 3;
  LayOut(s, PlainArea(800, 480));
  EXPECT_EQ(Pitch(), 71 + 5);
  // The width is 10 smaller on a low window: the row of ten (755 wide) is centred in 790,
  // 17.5 rounding to the even 18.
  EXPECT_EQ(game().TableauX[0], 18);
}

TEST_F(LayoutTest, RowTooWideForItsGapShrinksTheGapToFit) {
  GameShape s = KlondikeShape();
  s.columns = 10;
  s.tableauStyle = 10;  // would want 30 between columns
  LayOut(s, PlainArea(1014), 'S');
  // At the wanted gap the row would need 10 * 85 + 9 * 30 = 1120 pixels, more than the 1014 there
  // are. The gap can be at most 18.
  EXPECT_LT(Pitch(), 85 + 30);
  EXPECT_TRUE(LayoutFaults(table, PlainArea(1014), card).empty());
}

TEST_F(LayoutTest, FixedPitchRowStartsAfterTwiceTheShadow) {
  GameShape s = KlondikeShape();
  s.tableauStyle = 13;
  LayOut(s, PlainArea());
  EXPECT_EQ(game().TableauX[0], 2 * 9 + 30);
  EXPECT_EQ(Pitch(), 71 + 4);
  table.Write(pos::CardsShadowed, "N");  // the shadow counts as 9 even when it is off
  LayOut(s, PlainArea(1014, 480));
  // The low window moves the row 11 to the left, from 48 to 37.
  EXPECT_EQ(game().TableauX[0], 2 * 9 + 30 - 11);
}

TEST_F(LayoutTest, GridStyleLaysColumnsInTheGivenNumberOfRows) {
  GameShape s;
  s.foundations = 4;
  s.columns = 13;
  s.tableauStyle = 18;
  s.tableauGridRows = 2;
  LayOut(s, PlainArea());
  // Seven columns in the first row, six in the second, starting at the gap + 10.
  EXPECT_EQ(game().TableauX[0], 5 + 10);
  // Index 7 is the eighth column and the first of the second grid row, so it returns to the left
  // edge.
  EXPECT_EQ(game().TableauX[7], game().TableauX[0]);
  EXPECT_EQ(game().TableauY[6], game().TableauY[0]);
  EXPECT_GT(game().TableauY[7], game().TableauY[0] + 96);
  EXPECT_LE(Pitch(), 71 + 71 / 2);  // at most one and a half cards apart
  // A column may spread down to 10 pixels above the grid row below it.
  EXPECT_EQ(game().Word(word::LayoutRoomY), game().TableauY[7] - game().TableauY[0] - 10);
  EXPECT_TRUE(LayoutFaults(table, PlainArea(), card).empty());
}

TEST_F(LayoutTest, SecondWastePlacesOfTheirOwn) {
  GameShape s = KlondikeShape();
  // With one stock pile the ordinary waste is absent, which leaves its place free. The second
  // waste is always slot 2 of the stock arrays.
  s.stockPiles = 1;
  s.secondWastePiles = 1;
  s.secondWasteRow = 1;
  s.secondWasteStyle = 6;
  LayOut(s, PlainArea());
  EXPECT_EQ(game().StockX[2], game().TableauX[0]);
  EXPECT_EQ(game().StockY[2], 75);

  // Style 6 put the pile over the first column; style 7 puts it over the last of the seven.
  s.secondWasteStyle = 7;
  LayOut(s, PlainArea());
  EXPECT_EQ(game().StockX[2], game().TableauX[6]);

  s.secondWasteStyle = 16;
  s.secondWasteRow = 2;
  // Style 16 puts the second waste directly under the stock in row 2, so the tableau has to give
  // up that row.
  s.tableauRow = 3;
  LayOut(s, PlainArea());
  EXPECT_EQ(game().StockX[2], game().StockX[0]);
  EXPECT_EQ(game().StockY[2], 75 + 96 + 20);
  EXPECT_TRUE(LayoutFaults(table, PlainArea(), card).empty());
}

// ---------------------------------------------------------------------------------------------
// Piles a game does not use.

TEST_F(LayoutTest, PilesBeyondTheCountsAreParkedEvenAfterABiggerGame) {
  // The bigger game fills slots the smaller one does not use, so any position that is not reset
  // would show up below.
  GameShape big = KlondikeShape();
  big.foundations = 8;
  big.columns = 10;
  big.reserves = 4;
  big.reserveRow = 3;
  big.secondWastePiles = 1;
  big.secondWasteRow = 3;
  LayOut(big, PlainArea());
  LayOut(KlondikeShape(), PlainArea());
  // With an offset set, a parked column must still give exactly OffTable as its left edge.
  game().SetWord(word::ScrollOffset, 120);
  for (int i = 7; i < 40; ++i) {
    EXPECT_EQ(game().TableauLeft(i), OffTable) << i;
    EXPECT_EQ(game().TableauY[i], OffTable) << i;
  }
  for (int i = 4; i < 17; ++i) EXPECT_EQ(game().FoundationX[i], OffTable) << i;
  for (int i = 0; i < 13; ++i) EXPECT_EQ(game().ReserveX[i], OffTable) << i;
  EXPECT_EQ(game().StockX[2], OffTable);
  EXPECT_EQ(ShownPiles(game()).size(), 2u + 4u + 7u);
}

TEST_F(LayoutTest, NoPilesAtAllLeavesEverythingParked) {
  // An empty GameShape still has styles and rows for foundations and tableau; the zero counts
  // alone must keep the piles off the table.
  LayOut(GameShape{}, PlainArea());
  EXPECT_TRUE(ShownPiles(game()).empty());
}

TEST_F(LayoutTest, CountsBeyondThePilesThatExistAreCut) {
  // Five stock piles are cut to 2, because the third slot belongs to the second waste. 30
  // foundations become 16, 99 columns become 40, and -3 reserves count as none.
  GameShape s = KlondikeShape();
  s.stockPiles = 5;
  s.foundations = 30;
  s.columns = 99;
  s.reserves = -3;
  LayOut(s, PlainArea(1920, 1080), 'M');
  const auto piles = ShownPiles(game());
  EXPECT_EQ(piles.size(), 2u + 16u + 40u);
}

// ---------------------------------------------------------------------------------------------
// The four-by-four grid.

struct GridCase {
  int width;
  int gridLeft;
  int stockLeft;
};

class FourByFourGridTest : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

// The sixteen columns are the cells of the grid. The foundations and the second stock pile are
// counted in the parameters, but this arrangement does not show them.
GameShape GridShape() {
  GameShape s;
  s.stockPiles = 2;
  s.stockRow = 1;
  s.foundations = 4;
  s.columns = 16;
  s.tableauStyle = 51;
  s.secondWastePiles = 1;
  return s;
}

TEST_P(FourByFourGridTest, SideGapFollowsTheRoomBesideTheGrid) {
  const GridCase& c = GetParam();
  LayOut(GridShape(), PlainArea(c.width));
  EXPECT_EQ(game().TableauX[0], c.gridLeft);
  EXPECT_EQ(game().StockX[0], c.stockLeft);
  EXPECT_LT(game().StockX[0] + 71, game().TableauX[0]);
  // The gap is measured on the left and must be repeated on the right: at width 1014 it is 344 -
  // 71 - 203 = 70, and the second waste lies at 587 + 71 + 70 = 728.
  const int sideGap = game().TableauX[0] - 71 - game().StockX[0];
  EXPECT_EQ(game().StockX[2], game().TableauX[3] + 71 + sideGap);
}

// B cards: the grid's left edge is round((W - 2 - 284 - 40) / 2).
INSTANTIATE_TEST_SUITE_P(Widths, FourByFourGridTest,
                         ::testing::Values(GridCase{1014, 344, 344 - 71 - 70},  // wide: side gap 70
                                           GridCase{588, 131, 131 - 71 - 35},   // 60 beside: 35
                                           GridCase{528, 101, 101 - 71 - 15},   // 30 beside: 15
                                           // Too narrow: the grid moves right of the stock, at cw +
                                           // gap + 15 (gap 3 + shadow 9 below 652 pixels).
                                           GridCase{400, 71 + 12 + 15, 12}));

TEST_F(LayoutTest, FourByFourGridCellsRowsAndHiddenPiles) {
  LayOut(GridShape(), PlainArea());
  // Rows centred: 50 + round((690 - 384 - 30) / 2).
  for (int i = 0; i < 16; ++i) {
    // Cells are filled row by row with 10 pixels between cards, so the pitch is 81 across and 106
    // down. Index 5 is column 1 of row 1, at 425, 294.
    EXPECT_EQ(game().TableauX[i], 344 + (i % 4) * 81) << i;
    EXPECT_EQ(game().TableauY[i], 188 + (i / 4) * 106) << i;
  }
  // Half a row pitch below the second grid row, which centres the stock on the grid: 347 + 48 =
  // 395, the same as 188 + 414 / 2.
  EXPECT_EQ(game().StockY[0], 188 + 106 + 53);
  EXPECT_EQ(game().StockY[2], game().StockY[0]);
  EXPECT_EQ(game().StockX[1], OffTable);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(game().FoundationX[i], OffTable) << i;
}

TEST_F(LayoutTest, FourByFourGridNeverStartsAboveRowOne) {
  // Large cards on a low window would push a centred grid above the table's first row, so the top
  // is held at row 1 instead.
  LayOut(GridShape(), PlainArea(1014, 520), 'X');
  EXPECT_EQ(game().TableauY[0], 50 + 10 + 15);
}

// ---------------------------------------------------------------------------------------------
// The cross of five cells.

GameShape CrossShape() {
  GameShape s;
  s.stockPiles = 2;
  s.stockRow = 1;
  s.foundations = 4;
  // The cross has five cells; the other three columns are there to show that they stay parked.
  s.columns = 8;
  s.tableauStyle = 52;
  return s;
}

TEST_F(LayoutTest, CrossCellsCornersAndStock) {
  LayOut(CrossShape(), PlainArea());
  // Left arm at round((1012 - 213 - 70) / 2): 364.5 rounds to the even 364. Pitch 35.
  const int xs[] = {470, 364, 470, 576, 470};
  const int ys[] = {216, 347, 347, 347, 478};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(game().TableauX[i], xs[i]) << i;
    EXPECT_EQ(game().TableauY[i], ys[i]) << i;
  }
  for (int i = 5; i < 8; ++i) EXPECT_EQ(game().TableauX[i], OffTable) << i;
  // The stock lies a card and two gaps left of the left arm, level with the top cell; the waste is
  // below it, level with the middle row.
  EXPECT_EQ(game().StockX[0], 364 - 71 - 70);
  EXPECT_EQ(game().StockY[0], 216);
  EXPECT_EQ(game().StockX[1], 364 - 71 - 70);
  EXPECT_EQ(game().StockY[1], 347);
  // The foundations fill the corners, moved 7 pixels towards the centre from the arms' lines: 364
  // + 7 = 371 and 576 - 7 = 569.
  const int fx[] = {371, 569, 371, 569};
  const int fy[] = {223, 223, 471, 471};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(game().FoundationX[i], fx[i]) << i;
    EXPECT_EQ(game().FoundationY[i], fy[i]) << i;
  }
  EXPECT_TRUE(LayoutFaults(table, PlainArea(), card).empty());
}

TEST_F(LayoutTest, CrossOnALowNarrowWindowKeepsTheStockOnTheTable) {
  LayOut(CrossShape(), PlainArea(300, 480), 'M');
  // Pitch 25; the left arm stays at least cw + 2 * 25 + 25 from the edge.
  EXPECT_EQ(game().TableauX[1], 59 + 50 + 25);
  EXPECT_EQ(game().StockX[0], 25);
  EXPECT_EQ(game().TableauY[1] - game().TableauY[0], 80 + 25);
}

// ---------------------------------------------------------------------------------------------
// Room for spreading and what follows the arrangement.

TEST_F(LayoutTest, VerticalRoomReachesTheNextRowBelowTheTableau) {
  GameShape s = KlondikeShape();
  s.reserves = 2;
  // Reserves in row 3 lie under the tableau, so they and not the window's bottom limit how far a
  // column may spread.
  s.reserveRow = 3;
  LayOut(s, PlainArea());
  EXPECT_EQ(game().Word(word::LayoutRoomY), game().ReserveY[0] - game().TableauY[0]);
  EXPECT_EQ(game().Word(word::LayoutRoomX), 71);
}

struct BottomCase {
  const char* name;
  int windowHeight;
  int screenHeight;
  // Subtracted from the limit as it stands; MainWindowArea gives 44 for a status bar 22 high, and
  // 0 without one.
  int statusBarTerm;
  int bottomLimit;
};

class BottomLimitTest : public LayoutTest, public ::testing::WithParamInterface<BottomCase> {};

TEST_P(BottomLimitTest, VerticalRoomReachesTheBottomLimit) {
  const BottomCase& c = GetParam();
  LayoutArea area = PlainArea(1014, c.windowHeight);
  area.screenHeight = c.screenHeight;
  area.statusBarTerm = c.statusBarTerm;
  LayOut(KlondikeShape(), area);
  // Measured from the tableau top actually laid out, since row tops also depend on the window's
  // height. In the first case that is 578 - 181 = 397.
  EXPECT_EQ(game().Word(word::LayoutRoomY), c.bottomLimit - game().TableauY[0]);
}

INSTANTIATE_TEST_SUITE_P(Windows, BottomLimitTest,
                         ::testing::Values(
                             // A window above 0.8 of the screen spreads within itself.
                             BottomCase{"FillsTheScreen", 768, 768, 44, 768 - 96 - 44 - 50},
                             // A smaller one spreads as far as the screen.
                             BottomCase{"SmallWindow", 600, 1080, 44, 1080 - 96 - 44 - 30},
                             BottomCase{"ExactlyFourFifths", 800, 1000, 0, 1000 - 96 - 30}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LayoutTest, OtherSpreadingTypesLeaveOneCardOfRoom) {
  GameShape s = KlondikeShape();
  s.tableauSpreading = 3;
  LayOut(s, PlainArea());
  // Spreading type 3 gets the size of a single card, 96 by 71, even though the table below is
  // empty.
  EXPECT_EQ(game().Word(word::LayoutRoomY), 96);
  EXPECT_EQ(game().Word(word::LayoutRoomX), 71);
}

TEST_F(LayoutTest, RightFanRoomReachesTheNextPileOnTheRight) {
  GameShape s = KlondikeShape();
  s.tableauSpreading = 2;
  LayOut(s, PlainArea());
  // The nearest pile to the right is the next column, so a fan may use exactly one pitch.
  EXPECT_EQ(game().Word(word::LayoutRoomX), Pitch());
  s.columns = 1;
  s.stockPiles = 0;
  s.foundations = 0;
  LayOut(s, PlainArea());
  // With a single column and no other piles the room runs to the right edge of the table.
  EXPECT_EQ(game().Word(word::LayoutRoomX), 1014 - game().TableauX[0]);
}

TEST_F(LayoutTest, GeometryIsCopiedBeforeTheScrollOffsetIsTaken) {
  LayoutArea area = PlainArea();
  area.scrollPosition = 120;
  game().SetWord(word::ScrollOffset, 40);  // a stale offset must not move the copies
  LayOut(KlondikeShape(), area);
  EXPECT_EQ(game().Word(word::ScrollOffset), 120);
  // Left edges are stored once and top edges twice. The stock blocks begin four words apart (63,
  // 67, 71) and the foundation blocks seventeen apart (75, 92, 109), so moving one start would
  // overwrite its neighbour.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(game().Word(63 + i), game().StockX[i]) << i;
    EXPECT_EQ(game().Word(67 + i), game().StockY[i]) << i;
    EXPECT_EQ(game().Word(71 + i), game().StockY[i]) << i;
  }
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(game().Word(75 + i), game().FoundationX[i]) << i;
    EXPECT_EQ(game().Word(92 + i), game().FoundationY[i]) << i;
    EXPECT_EQ(game().Word(109 + i), game().FoundationY[i]) << i;
  }
  // The stored top stays unscrolled; the offset is subtracted when the top is asked for.
  EXPECT_EQ(game().TableauTop(0), game().TableauY[0] - 120);
}

// ---------------------------------------------------------------------------------------------
// The areas of the window and of the preview box.

TEST(LayoutAreaTest, MainWindowAreaFromItsBars) {
  WindowMetrics w;
  w.clientWidth = 1000;
  w.clientHeight = 700;
  w.windowHeight = 760;
  w.screenHeight = 1080;
  w.toolbarShown = true;
  w.toolbarBottom = 38;
  w.toolbarSeparatorLines = true;
  w.statusBarShown = true;
  w.statusBarTop = 678;
  w.statusBarHeight = 22;
  w.scrollBarShown = true;
  w.scrollBarWidth = 16;
  w.scrollPosition = 30;
  const LayoutArea a = MainWindowArea(w);
  EXPECT_EQ(a.left, 0);
  // The separator lines add 2 to the toolbar's bottom of 38. The table then ends where the status
  // bar begins, and the scroll bar's 16 pixels come off the width.
  EXPECT_EQ(a.top, 40);
  EXPECT_EQ(a.bottom, 678);
  EXPECT_EQ(a.width, 984);
  EXPECT_EQ(a.windowHeight, 760);
  EXPECT_EQ(a.screenHeight, 1080);
  // Twice the status bar's height of 22.
  EXPECT_EQ(a.statusBarTerm, 44);
  EXPECT_EQ(a.scrollPosition, 30);

  w.toolbarShown = false;
  w.statusBarShown = false;
  w.scrollBarShown = false;
  const LayoutArea bare = MainWindowArea(w);
  EXPECT_EQ(bare.top, 0);
  // Without a status bar the table ends on the last client row, 700 - 1.
  EXPECT_EQ(bare.bottom, 699);
  EXPECT_EQ(bare.width, 1000);
  EXPECT_EQ(bare.statusBarTerm, 0);
}

TEST_F(LayoutTest, PreviewBoxShiftsEveryPileByItsLeftEdge) {
  const LayoutArea preview = PreviewArea(300, 200);
  EXPECT_EQ(preview.left, 3);
  EXPECT_EQ(preview.top, 0);
  LayOut(KlondikeShape(), preview, 'L');
  const auto inPreview = ShownPiles(game());
  LayoutArea unshifted = preview;
  unshifted.left = 0;
  LayOut(KlondikeShape(), unshifted, 'L');
  // Comparing by index works because ShownPiles lists the groups and their slots in a fixed order.
  const auto inWindow = ShownPiles(game());
  ASSERT_EQ(inPreview.size(), inWindow.size());
  for (std::size_t i = 0; i < inPreview.size(); ++i) {
    EXPECT_EQ(inPreview[i].left, inWindow[i].left + 3) << inPreview[i].name;
    EXPECT_EQ(inPreview[i].top, inWindow[i].top) << inPreview[i].name;
  }
  // The table now holds the unshifted layout, so it is laid out once more to match the area given
  // to LayoutFaults.
  LayOut(KlondikeShape(), preview, 'L');
  EXPECT_TRUE(LayoutFaults(table, preview, card).empty());
}

// ---------------------------------------------------------------------------------------------
// Every arrangement fits the windows its card sizes are used on.

struct FitCase {
  std::string name;
  GameShape shape;
  bool wide;  // a wide game: large cards only on a window of 1100 pixels or more
};

std::vector<FitCase> FitCases() {
  std::vector<FitCase> cases;
  for (int style : {1, 2, 3, 10, 11, 12, 13, 14, 15, 18, 21, 77}) {
    GameShape s = KlondikeShape();
    s.tableauStyle = style;
    // Style 18 needs a number of grid rows, and the shape's default is 0.
    if (style == 18) {
      s.columns = 13;
      s.tableauGridRows = 2;
    }
    cases.push_back({"Tableau" + std::to_string(style), s, false});
  }
  GameShape canfield = KlondikeShape();
  canfield.stockStyle = 3;
  canfield.columns = 4;
  canfield.tableauStyle = 12;
  canfield.reserves = 1;
  canfield.reserveStyle = 5;
  canfield.reserveRow = 2;
  cases.push_back({"SideReserve", canfield, false});
  GameShape cells;
  cells.foundations = 4;
  cells.columns = 8;
  cells.tableauStyle = 10;
  cells.reserves = 4;
  cells.reserveStyle = 4;
  cells.reserveRow = 1;
  cases.push_back({"Cells", cells, false});
  GameShape twoDecks = KlondikeShape();
  twoDecks.foundations = 8;
  // Twelve 'B' cards are 852 pixels wide without any gap, more than the 800-pixel window, which is
  // why this case is marked wide. Twelve 'M' cards need 708.
  twoDecks.columns = 12;
  twoDecks.tableauStyle = 3;
  cases.push_back({"TwoDecks", twoDecks, true});
  GameShape reservesBelow = KlondikeShape();
  reservesBelow.reserves = 2;
  reservesBelow.reserveStyle = 6;
  reservesBelow.reserveRow = 3;
  // Puts the foundations in the same row as the reserves, under the tableau, so the two groups
  // must share that row without overlapping.
  reservesBelow.foundationRow = 3;
  cases.push_back({"ReservesAndFoundationsBelow", reservesBelow, false});
  cases.push_back({"Grid", GridShape(), false});
  cases.push_back({"Cross", CrossShape(), false});
  return cases;
}

class FitTest : public LayoutTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitTest, ShownPilesStayInsideTheAreaAndApart) {
  struct Window {
    int width;
    int height;
    // One letter for each card size to try; the loop walks the string to its end mark.
    const char* sizes;
  };
  // The card sizes the card-size choice leaves an ordinary game on each screen.
  const Window windows[] = {
      {640, 480, "M"}, {800, 600, "MB"}, {1024, 768, "MBSX"}, {1920, 1080, "MBSX"}};
  const FitCase& c = GetParam();
  for (const Window& w : windows) {
    if (c.wide && w.width < 650) continue;  // refused below 650 pixels
    for (const char* size = w.sizes; *size != '\0'; ++size) {
      // A wide game gets medium cards below 810 pixels and standard ones below 1100.
      if (c.wide && w.width < 810 && *size != 'M') continue;
      if (c.wide && w.width < 1100 && (*size == 'S' || *size == 'X')) continue;
      const LayoutArea area = WindowOf(w.width, w.height);
      LayOut(c.shape, area, *size);
      for (const std::string& fault : LayoutFaults(table, area, card)) {
        // ADD_FAILURE does not stop the test, so one run reports the faults of every window and
        // card size for this shape.
        ADD_FAILURE() << w.width << "x" << w.height << " " << *size << ": " << fault;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Arrangements, FitTest, ::testing::ValuesIn(FitCases()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace quillon::testing
