// Row-based placement. The piles stand on one horizontal grid shared by all rows: in every row
// the stock group and the reserves take the grid's first columns, the foundations its last,
// and the tableau fills its own row between them. The tableau's style chooses the grid's
// spacing and where the grid starts, so that the rows above and below line up with it.
#include <algorithm>
#include <vector>

#include "games/layout_frame.h"

namespace quillon {
namespace {

constexpr int RowCount = 4;

// Tableau styles.
constexpr int SpreadRowStyle = 2;         // gaps widen up to half a card to fill the width
constexpr int CompactRowStyle = 3;        // the spacing value between columns
constexpr int WideRowStyle = 10;          // twice the spacing value between columns
constexpr int AfterFreeColumnStyle = 12;  // one grid column left free after the row's side piles
constexpr int FixedPitchStyle = 13;       // from a fixed left edge, columns cw + 4 apart
constexpr int GridStyle = 18;             // several rows of columns
// Foundation styles.
constexpr int FollowingFoundationStyle = 2;  // right after the row's side piles
// Reserve styles.
constexpr int RightReserveStyle = 6;  // beside the foundations, at the row's right
// Mazzo_Waste styles.
constexpr int OverFirstColumnStyle = 6;
constexpr int OverLastColumnStyle = 7;
constexpr int BelowStockStyle = 16;

struct RowPiles {
  std::vector<PileRef> left;
  std::vector<PileRef> right;
};

struct Grid {
  int columns = 1;
  int origin = 0;
  int pitch = 0;
  int X(int column) const { return origin + column * pitch; }
};

// How the tableau itself is cut into grid rows.
struct TableauShape {
  int perRow = 0;  // columns side by side
  int gridRows = 1;
  int leadColumns = 0;  // free grid columns before the first column
};

void AddGroup(std::vector<PileRef>& side, PileGroup group, int count, int first = 0) {
  for (int i = 0; i < count; ++i) side.push_back({group, first + i});
}

bool SecondWasteHasOwnPlace(int style) {
  return style == OverFirstColumnStyle || style == OverLastColumnStyle;
}

std::array<RowPiles, RowCount + 1> AssignRows(const LayoutFrame& f) {
  std::array<RowPiles, RowCount + 1> rows;
  AddGroup(rows[f.stock.row].left, PileGroup::Stock, f.stock.count);
  if (f.secondWaste.count > 0 && !SecondWasteHasOwnPlace(f.secondWaste.style)) {
    AddGroup(rows[f.secondWaste.row].left, PileGroup::Stock, f.secondWaste.count, SecondWasteIndex);
  }
  RowPiles& reserveRow = rows[f.reserves.row];
  AddGroup(f.reserves.style == RightReserveStyle ? reserveRow.right : reserveRow.left,
           PileGroup::Reserve, f.reserves.count);
  RowPiles& foundationRow = rows[f.foundations.row];
  AddGroup(
      f.foundations.style == FollowingFoundationStyle ? foundationRow.left : foundationRow.right,
      PileGroup::Foundation, f.foundations.count);
  return rows;
}

TableauShape ShapeTableau(const LayoutFrame& f, const RowPiles& tableauRow) {
  TableauShape shape;
  const int n = f.tableau.count;
  shape.perRow = n;
  if (f.tableau.style == GridStyle && f.tableauGridRows > 1 && n > 0) {
    // Enough columns per row that the grid keeps the rows it was given.
    shape.perRow = (n + f.tableauGridRows - 1) / f.tableauGridRows;
    shape.gridRows = (n + shape.perRow - 1) / shape.perRow;
  }
  if (f.tableau.style == AfterFreeColumnStyle && !tableauRow.left.empty()) shape.leadColumns = 1;
  return shape;
}

int GridColumns(const LayoutFrame& f, const std::array<RowPiles, RowCount + 1>& rows,
                const TableauShape& shape) {
  int columns = 1;
  for (int r = 1; r <= RowCount; ++r) {
    int needed = static_cast<int>(rows[r].left.size() + rows[r].right.size());
    if (r == f.tableau.row && f.tableau.count > 0) needed += shape.leadColumns + shape.perRow;
    columns = std::max(columns, needed);
  }
  return columns;
}

// The widest gap that lets `columns` cards stand within `width`.
int FittingGap(int width, int columns, int cw) {
  if (columns < 2) return width;
  return std::max(0, (width - columns * cw) / (columns - 1));
}

Grid MakeGrid(const LayoutFrame& f, int columns) {
  const int cw = f.cardWidth;
  Grid grid;
  grid.columns = columns;
  switch (f.tableau.style) {
    case FixedPitchStyle: {
      const int shadow = f.shadow == 0 ? 9 : f.shadow;
      grid.origin = 2 * shadow + 30 - (f.lowWindow ? 11 : 0);
      grid.pitch = cw + 4;
      return grid;
    }
    case GridStyle: {
      grid.origin = f.lowWindow ? 15 : f.gap + 10;
      const int fill = FittingGap(f.width - 2 * grid.origin, columns, cw);
      grid.pitch = cw + std::min(fill, cw / 2);  // never more than one and a half cards apart
      return grid;
    }
    default: break;
  }
  const int fit = FittingGap(f.width - 2 * f.minLeft, columns, cw);
  int gap = f.gap;
  switch (f.tableau.style) {
    case SpreadRowStyle: gap = std::max(f.gap, std::min(fit, cw / 2)); break;
    case CompactRowStyle: gap = f.spacing; break;
    case WideRowStyle: gap = 2 * f.spacing; break;
    default: break;
  }
  gap = std::min(gap, fit);
  grid.pitch = cw + gap;
  const int rowWidth = columns * cw + (columns - 1) * gap;
  grid.origin = std::max(f.minLeft, RoundedDivision(f.width - rowWidth, 2));
  return grid;
}

void PlaceSides(TMainGame& game, const LayoutFrame& f, const Grid& grid, const RowPiles& row,
                int top) {
  for (std::size_t i = 0; i < row.left.size(); ++i) {
    PlacePile(game, f, row.left[i], grid.X(static_cast<int>(i)), top);
  }
  const int firstRight = grid.columns - static_cast<int>(row.right.size());
  for (std::size_t i = 0; i < row.right.size(); ++i) {
    PlacePile(game, f, row.right[i], grid.X(firstRight + static_cast<int>(i)), top);
  }
}

// The tableau's grid rows: as far apart as the area allows, each at least a card and a margin.
int TableauRowPitch(const LayoutFrame& f, const TableauShape& shape) {
  if (shape.gridRows < 2) return 0;
  const int height = f.bottom - f.rowTop[f.tableau.row] + f.margin;
  return std::max(f.cardHeight + f.margin, height / shape.gridRows);
}

// The columns are centred in the part of the row its side piles leave free.
void PlaceTableau(TMainGame& game, const LayoutFrame& f, const Grid& grid, const RowPiles& row,
                  const TableauShape& shape, int rowPitch) {
  const int firstColumn = static_cast<int>(row.left.size()) + shape.leadColumns;
  const int freeColumns = grid.columns - static_cast<int>(row.right.size()) - firstColumn;
  const int start = grid.X(firstColumn) + (freeColumns - shape.perRow) * grid.pitch / 2;
  const int top = f.rowTop[f.tableau.row];
  for (int i = 0; i < f.tableau.count; ++i) {
    PlacePile(game, f, {PileGroup::Tableau, i}, start + (i % shape.perRow) * grid.pitch,
              top + (i / shape.perRow) * rowPitch);
  }
}

void PlaceSecondWaste(TMainGame& game, const LayoutFrame& f, const std::array<int, 5>& rowTop) {
  if (f.secondWaste.count == 0) return;
  const PileRef pile{PileGroup::Stock, SecondWasteIndex};
  const int row = f.secondWaste.row;
  switch (f.secondWaste.style) {
    case OverFirstColumnStyle:
      if (f.tableau.count > 0) {
        PlacePile(game, f, pile, PlacedLeft(game, f, {PileGroup::Tableau, 0}), rowTop[row]);
      }
      return;
    case OverLastColumnStyle:
      if (f.tableau.count > 0) {
        PlacePile(game, f, pile, PlacedLeft(game, f, {PileGroup::Tableau, f.tableau.count - 1}),
                  rowTop[row]);
      }
      return;
    case BelowStockStyle: {
      // Below the row before its own, at the stock's left edge, where the grid kept it a column.
      const int left = f.stock.count > 0 ? PlacedLeft(game, f, {PileGroup::Stock, 0})
                                         : PlacedLeft(game, f, pile);
      const int top = row > 1 ? rowTop[row - 1] + f.cardHeight + 20 : rowTop[1];
      PlacePile(game, f, pile, left, top);
      return;
    }
    default: return;  // it stands in its row's grid
  }
}

}  // namespace

void LayOutRows(TMainGame& game, const LayoutFrame& f) {
  const auto rows = AssignRows(f);
  const TableauShape shape = ShapeTableau(f, rows[f.tableau.row]);
  const Grid grid = MakeGrid(f, GridColumns(f, rows, shape));
  const int rowPitch = TableauRowPitch(f, shape);

  // Rows below a tableau of several grid rows move down with it.
  std::array<int, 5> rowTop = f.rowTop;
  for (int r = f.tableau.row + 1; r <= RowCount; ++r) rowTop[r] += (shape.gridRows - 1) * rowPitch;

  for (int r = 1; r <= RowCount; ++r) PlaceSides(game, f, grid, rows[r], rowTop[r]);
  if (f.tableau.count > 0) PlaceTableau(game, f, grid, rows[f.tableau.row], shape, rowPitch);
  PlaceSecondWaste(game, f, rowTop);
  if (rowPitch > 0 && f.tableauSpreading == VerticalFanSpreading) {
    game.SetWord(word::LayoutRoomY, rowPitch - f.margin);
  }
}

}  // namespace quillon
