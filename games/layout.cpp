// ComputeLayout: the measures shared by every arrangement, the choice of arrangement by the
// tableau's style, and what follows every arrangement (room for spreading, geometry copies).
#include "games/layout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "games/layout_frame.h"

namespace quillon {
namespace {

constexpr int LowWindowHeight = 499;  // windows this high or lower get reduced measures
constexpr int WideWindowWidth = 652;  // from this width the piles stand further apart
constexpr int ShadowOffset = 9;
constexpr int MaxStockGroupPiles = 2;  // Mazzo and Mazzo_Vis; Mazzo_Waste has its own code
constexpr int MaxSecondWastePiles = 1;
constexpr int RowCount = 4;

// Tableau styles that are whole figures with formulas of their own.
constexpr int FourByFourGridStyle = 51;
constexpr int CrossStyle = 52;
constexpr int StackedRowsStyle = 15;  // rows 1..3 sit closer to the top
constexpr int StockStyleWideRowGap = 3;
constexpr int ReserveStyleWideGap = 4;

// The first digit of the parameter's decimal text (0 for 0).
int FirstDigit(int value) {
  // The sign is dropped first, as it would otherwise be the leading character; 31 gives 3.
  const std::string text = std::to_string(std::abs(value));
  return text.front() - '0';
}

GroupLayout Group(const Table& table, int styleParam, int rowParam, int countParam, int maxCount) {
  GroupLayout group;
  group.style = table.Param(styleParam);
  // The upper bound keeps later pile indexes within the group's limit, and a negative parameter
  // counts as no piles.
  group.count = std::clamp(table.Param(countParam), 0, maxCount);
  // A group with piles and no usable row digit starts in the first row.
  const int digit = FirstDigit(table.Param(rowParam));
  if (digit >= 1 && digit <= RowCount) {
    group.row = digit;
  } else {
    group.row = group.count > 0 ? 1 : 0;
  }
  return group;
}

bool WidensGap(int stockStyle) {
  switch (stockStyle) {
    case 3:
    case 4:
    case 5:
    case 16:
    case 19: return true;
    default: return false;
  }
}

void SetRowTops(LayoutFrame& f) {
  const int ch = f.cardHeight;
  // This style leaves only 5 pixels between its first three rows: with top 0 and cards 100 high
  // they start at 15, 120 and 225.
  if (f.tableau.style == StackedRowsStyle) {
    f.rowTop[1] = f.top + 15;
    f.rowTop[2] = f.top + ch + 20;
    f.rowTop[3] = f.top + 2 * ch + 25;
    f.rowTop[4] = f.rowTop[3] + ch + f.margin;
    return;
  }
  // A stock in the first row pushes that row down by 15, and one in the second row widens the gap
  // above it. With top 0, margin 10, cards 100 high and the stock in row 1, the rows start at 25,
  // 135, 245 and 355.
  f.rowTop[1] = f.top + f.margin + (f.stock.row == 1 ? 15 : 0);
  int rowGap = (f.stock.row == 2 || f.stock.style == StockStyleWideRowGap) ? 25 : 10;
  if (f.lowWindow) rowGap -= 5;
  f.rowTop[2] = f.rowTop[1] + ch + rowGap;
  f.rowTop[3] = f.margin + f.rowTop[2] + ch;
  f.rowTop[4] = 2 * f.margin + f.rowTop[2] + 2 * ch;
}

int CentredRowsTop(const LayoutFrame& f, int rows) {
  const int height = rows * f.cardHeight + (rows - 1) * 10;
  // Three rows of 100 need 320 pixels, so in an area from 0 to 500 they start at 90. Rows too tall
  // for the area would start above it, so the top is held 2 pixels below the area's edge.
  return std::max(f.top + 2, f.top + RoundedDivision(f.bottom - f.top - height, 2));
}

int HorizontalGap(const LayoutFrame& f, int areaWidth) {
  int gap = areaWidth >= WideWindowWidth ? 5 : 3;
  // Without stock piles neither the shadow nor the reserve style widens the gap. With them, a
  // width of 700, a shadow of 9 and stock style 3 give 5 + 9 + 15 = 29.
  if (f.stock.count == 0) return gap;
  gap += f.shadow;
  if (WidensGap(f.stock.style) || f.reserves.style == ReserveStyleWideGap) gap += 15;
  return gap;
}

int BottomLimit(const LayoutArea& area, int ch) {
  // A window filling most of the screen spreads within itself; a smaller one may spread as
  // far as the screen, the scroll bar showing the rest.
  if (area.windowHeight * 5 > area.screenHeight * 4) {
    return area.windowHeight - ch - area.statusBarTerm - 50;
  }
  return area.screenHeight - ch - area.statusBarTerm - 30;
}

void ParkEverything(TMainGame& game) {
  // Piles that the new arrangement leaves out must not keep their old places, and
  // SetHorizontalRoom recognises unused piles by this value.
  game.StockX.fill(OffTable);
  game.StockY.fill(OffTable);
  game.FoundationX.fill(OffTable);
  game.FoundationY.fill(OffTable);
  game.ReserveX.fill(OffTable);
  game.ReserveY.fill(OffTable);
  game.TableauX.fill(OffTable);
  game.TableauY.fill(OffTable);
}

// The distance from the tableau's row to the next row below it that another group uses.
int VerticalRoom(const LayoutFrame& f) {
  // One past the last row means that no group lies below, in which case the room runs to
  // bottomLimit.
  int nextRow = RowCount + 1;
  for (const GroupLayout* g : {&f.stock, &f.foundations, &f.reserves, &f.secondWaste}) {
    if (g->count > 0 && g->row > f.tableau.row) nextRow = std::min(nextRow, g->row);
  }
  const int tableauTop = f.rowTop[f.tableau.row];
  if (nextRow <= RowCount) return f.rowTop[nextRow] - tableauTop;
  return f.bottomLimit - tableauTop;
}

void SetSpreadingRoom(TMainGame& game, const LayoutFrame& f) {
  // One card's size is the default; it is replaced only when the columns fan out. The horizontal
  // value has to wait until the piles are placed.
  game.SetWord(word::LayoutRoomY, f.cardHeight);
  game.SetWord(word::LayoutRoomX, f.cardWidth);
  // The count test also guarantees a tableau row of 1 to 4, which VerticalRoom uses as an index.
  if (f.tableauSpreading == VerticalFanSpreading && f.tableau.count > 0) {
    game.SetWord(word::LayoutRoomY, VerticalRoom(f));
  }
}

template <std::size_t N, typename Visit>
void VisitPiles(const std::array<std::int16_t, N>& xs, const std::array<std::int16_t, N>& ys,
                Visit visit) {
  for (std::size_t i = 0; i < N; ++i) visit(xs[i], ys[i]);
}

// With columns fanned to the right: from the first column to the next pile on its right.
void SetHorizontalRoom(TMainGame& game, const LayoutFrame& f, const LayoutArea& area) {
  const int x0 = game.TableauX[0];
  const int y0 = game.TableauY[0];
  // With the first column off the table there is nothing to measure, and the room stays one card
  // wide.
  if (x0 <= OffTableLimit) return;
  // The right edge of the area is the limit when no pile stands in the way.
  int nearest = area.left + area.width;
  auto consider = [&](int x, int y) {
    if (x <= OffTableLimit || x <= x0) return;
    // With y0 at 100 and cards 96 high, a pile at 195 still overlaps the band and one at 196 does
    // not.
    if (y + f.cardHeight <= y0 || y >= y0 + f.cardHeight) return;  // not in the column's band
    nearest = std::min(nearest, x);
  };
  VisitPiles(game.TableauX, game.TableauY, consider);
  VisitPiles(game.StockX, game.StockY, consider);
  VisitPiles(game.FoundationX, game.FoundationY, consider);
  VisitPiles(game.ReserveX, game.ReserveY, consider);
  game.SetWord(word::LayoutRoomX, nearest - x0);
}

// State words 63..124: left edges, top edges as read through the scroll, and stored top edges
// of the stock group (three piles) and of the sixteen foundations.
void CopyGeometry(TMainGame& game) {
  constexpr int StockLeftCopies = 63;
  constexpr int StockScrolledTopCopies = 67;
  constexpr int StockTopCopies = 71;
  constexpr int FoundationLeftCopies = 75;
  constexpr int FoundationScrolledTopCopies = 92;
  constexpr int FoundationTopCopies = 109;
  for (int i = 0; i < StockPileCount; ++i) {
    game.SetWord(StockLeftCopies + i, game.StockLeft(i));
    game.SetWord(StockScrolledTopCopies + i, game.StockTop(i));
    game.SetWord(StockTopCopies + i, game.StockY.at(i));
  }
  for (int i = 0; i < MaxFoundations; ++i) {
    game.SetWord(FoundationLeftCopies + i, game.FoundationLeft(i));
    game.SetWord(FoundationScrolledTopCopies + i, game.FoundationTop(i));
    game.SetWord(FoundationTopCopies + i, game.FoundationY.at(i));
  }
}

}  // namespace

// Rounds to the nearest whole number and halves to the even one, for a positive denominator: 5 / 2
// gives 2, 7 / 2 gives 4 and -7 / 2 gives -4.
int RoundedDivision(int numerator, int denominator) {
  int quotient = numerator / denominator;
  int remainder = numerator % denominator;
  // Division in C++ truncates towards zero, so a negative remainder is moved up to make the half
  // test work for both signs.
  if (remainder < 0) {  // floor division
    remainder += denominator;
    --quotient;
  }
  const int twice = 2 * remainder;
  // Compared with 0 and not with 1, because an odd negative quotient leaves -1.
  if (twice > denominator || (twice == denominator && quotient % 2 != 0)) ++quotient;
  return quotient;
}

// Gathers every measure the arrangements need. The groups must be read before the row tops,
// spacing and gap, which depend on their styles, rows and counts.
LayoutFrame MakeLayoutFrame(const Table& table, const LayoutArea& area, const CardSizeClass& card) {
  LayoutFrame f;
  f.left = area.left;
  f.top = area.top;
  f.bottom = area.bottom;
  f.cardWidth = card.width;
  f.cardHeight = card.height;
  // Any value other than "N" counts as shadowed.
  f.shadow = table.Read(pos::CardsShadowed) == "N" ? 0 : ShadowOffset;
  f.lowWindow = area.windowHeight <= LowWindowHeight;
  f.width = f.lowWindow ? area.width - 10 : area.width;
  f.margin = f.lowWindow ? 5 : 10;
  f.minLeft = f.lowWindow ? 10 : 20;

  f.stock =
      Group(table, gp::StockLayoutStyle, gp::StockLayoutRow, gp::StockPiles, MaxStockGroupPiles);
  f.foundations = Group(table, gp::FoundationLayoutStyle, gp::FoundationLayoutRow, gp::Foundations,
                        MaxFoundations);
  f.tableau = Group(table, gp::TableauLayoutStyle, gp::TableauLayoutRow, gp::TableauColumns,
                    MaxTableauColumns);
  f.reserves =
      Group(table, gp::ReserveLayoutStyle, gp::ReserveLayoutRow, gp::Reserves, MaxReserves);
  f.secondWaste = Group(table, gp::SecondWasteLayoutStyle, gp::SecondWasteLayoutRow,
                        gp::SecondWastePiles, MaxSecondWastePiles);
  f.tableauGridRows = table.Param(gp::TableauRows);
  f.tableauSpreading = table.Param(gp::TableauSpreading);

  const bool crowdedLowRow = f.lowWindow && f.foundations.count > 4 && f.stock.count > 1;
  f.spacing = crowdedLowRow ? 5 : 15;
  SetRowTops(f);
  f.threeRowsTop = CentredRowsTop(f, 3);
  f.fourRowsTop = CentredRowsTop(f, 4);
  // Uses the same 10 pixels between rows as CentredRowsTop; changing one alone would put centred
  // figures off centre.
  f.figureRowPitch = f.cardHeight + 10;
  f.bottomLimit = BottomLimit(area, f.cardHeight);
  // Takes the reduced width, so a low window 660 wide counts as 650 and gets the narrower gap.
  f.gap = HorizontalGap(f, f.width);
  return f;
}

void PlacePile(TMainGame& game, const LayoutFrame& frame, PileRef pile, int left, int top) {
  // Only the left edge is relative to the frame; the row tops already include the area's top.
  const int x = left + frame.left;
  switch (pile.group) {
    case PileGroup::Stock:
      game.SetStockLeft(pile.index, x);
      game.SetStockTop(pile.index, top);
      return;
    case PileGroup::Foundation:
      game.SetFoundationLeft(pile.index, x);
      game.SetFoundationTop(pile.index, top);
      return;
    case PileGroup::Tableau:
      game.SetTableauLeft(pile.index, x);
      game.SetTableauTop(pile.index, top);
      return;
    case PileGroup::Reserve:
      game.SetReserveLeft(pile.index, x);
      game.SetReserveTop(pile.index, top);
      return;
  }
}

// Takes frame.left off again, so the result can be used as the left argument of another PlacePile
// call.
int PlacedLeft(const TMainGame& game, const LayoutFrame& frame, PileRef pile) {
  switch (pile.group) {
    case PileGroup::Stock: return game.StockLeft(pile.index) - frame.left;
    case PileGroup::Foundation: return game.FoundationLeft(pile.index) - frame.left;
    case PileGroup::Tableau: return game.TableauLeft(pile.index) - frame.left;
    case PileGroup::Reserve: return game.ReserveLeft(pile.index) - frame.left;
  }
  return 0;
}

LayoutArea MainWindowArea(const WindowMetrics& window) {
  LayoutArea area;
  area.top =
      window.toolbarShown ? window.toolbarBottom + (window.toolbarSeparatorLines ? 2 : 0) : 0;
  // Without a status bar the last pixel row of the client area is the limit.
  area.bottom = window.statusBarShown ? window.statusBarTop : window.clientHeight - 1;
  area.width = window.clientWidth - (window.scrollBarShown ? window.scrollBarWidth : 0);
  area.windowHeight = window.windowHeight;
  area.screenHeight = window.screenHeight;
  area.statusBarTerm = window.statusBarShown ? 2 * window.statusBarHeight : 0;
  area.scrollPosition = window.scrollPosition;
  return area;
}

LayoutArea PreviewArea(int boxWidth, int boxHeight) {
  LayoutArea area;
  area.left = 3;
  area.top = 0;
  area.bottom = boxHeight;
  area.width = boxWidth;
  area.windowHeight = boxHeight;
  // Equal window and screen heights make BottomLimit spread within the box. A box no higher than
  // LowWindowHeight, such as one of 210, also gets the reduced measures.
  area.screenHeight = boxHeight;
  return area;
}

void ComputeLayout(Table& table, const LayoutArea& area, const CardSizeClass& card) {
  TMainGame& game = table.mainGame;
  // Top edges are read through the scroll, so the offset stays zero while piles are placed and
  // copied; the area's own position is stored last.
  game.SetWord(word::ScrollOffset, 0);
  const LayoutFrame frame = MakeLayoutFrame(table, area, card);
  SetSpreadingRoom(game, frame);
  // Must run before the arrangement, since it would wipe out any place already set.
  ParkEverything(game);

  switch (frame.tableau.style) {
    case FourByFourGridStyle: LayOutFourByFourGrid(game, frame); break;
    case CrossStyle: LayOutCross(game, frame); break;
    default: LayOutRows(game, frame); break;
  }

  // Measures between placed piles, so it can only follow the arrangement. It replaces the one-card
  // width set by SetSpreadingRoom.
  if (frame.tableauSpreading == RightFanSpreading) SetHorizontalRoom(game, frame, area);
  // Copies the final positions, so anything that moves a pile has to happen before it.
  CopyGeometry(game);
  game.SetWord(word::ScrollOffset, area.scrollPosition);
}

}  // namespace quillon
