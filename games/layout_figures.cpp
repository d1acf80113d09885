// The figures whose formulas are fixed: the four-by-four grid and the cross of five cells.
#include <algorithm>

#include "games/layout_frame.h"

namespace quillon {

// Sixteen cells in four rows of four, centred; the stock at the left of the second row and
// Mazzo_Waste at its right. The waste and the foundations are not shown.
void LayOutFourByFourGrid(TMainGame& game, const LayoutFrame& f) {
  constexpr int Cells = 16;
  constexpr int CellsPerRow = 4;
  constexpr int CellGap = 10;
  const int cw = f.cardWidth;
  const int ch = f.cardHeight;

  int gridLeft = RoundedDivision(f.width - 2 - CellsPerRow * cw - 40, 2);
  const int room = gridLeft - cw;  // what is left for the stock beside the grid
  int sideGap = 70;
  if (room < 80) sideGap = 35;
  if (room < 45) sideGap = 15;
  if (room < 25) gridLeft = cw + f.gap + 15;  // never under the stock on a narrow window

  const int gridTop = std::max(f.rowTop[1], f.fourRowsTop);
  const int pitchX = cw + CellGap;
  const int pitchY = ch + CellGap;
  const int cells = std::min(f.tableau.count, Cells);
  for (int i = 0; i < cells; ++i) {
    PlacePile(game, f, {PileGroup::Tableau, i}, gridLeft + (i % CellsPerRow) * pitchX,
              gridTop + (i / CellsPerRow) * pitchY);
  }

  const int sideTop = gridTop + pitchY + RoundedDivision(pitchY, 2);
  if (f.stock.count > 0) {
    PlacePile(game, f, {PileGroup::Stock, StockIndex}, gridLeft - cw - sideGap, sideTop);
  }
  if (f.secondWaste.count > 0) {
    const int lastColumnLeft = gridLeft + (CellsPerRow - 1) * pitchX;
    PlacePile(game, f, {PileGroup::Stock, SecondWasteIndex}, lastColumnLeft + cw + sideGap,
              sideTop);
  }
}

// Five cells in a cross (one above, three across, one below), a foundation in each corner
// between the arms, and the stock and waste at the left.
void LayOutCross(TMainGame& game, const LayoutFrame& f) {
  constexpr int Cells = 5;
  constexpr int CornerInset = 7;
  constexpr int CornerFoundations = 4;
  const int cw = f.cardWidth;
  const int ch = f.cardHeight;
  const int pitch = f.lowWindow ? 25 : 35;

  const int leftArm =
      std::max(cw + 2 * pitch + 25, RoundedDivision(f.width - 2 - 3 * cw - 2 * pitch, 2));
  const int middle = leftArm + cw + pitch;
  const int rightArm = middle + cw + pitch;
  const int topArm =
      std::max(f.rowTop[1], f.top + RoundedDivision(f.bottom - f.top - 3 * ch - 2 * pitch, 2));
  const int centreRow = topArm + ch + pitch;
  const int bottomArm = centreRow + ch + pitch;

  const int cellLeft[Cells] = {middle, leftArm, middle, rightArm, middle};
  const int cellTop[Cells] = {topArm, centreRow, centreRow, centreRow, bottomArm};
  for (int i = 0; i < std::min(f.tableau.count, Cells); ++i) {
    PlacePile(game, f, {PileGroup::Tableau, i}, cellLeft[i], cellTop[i]);
  }

  const int stockLeft = leftArm - cw - 2 * pitch;
  if (f.stock.count > 0) PlacePile(game, f, {PileGroup::Stock, StockIndex}, stockLeft, topArm);
  if (f.stock.count > 1) {
    PlacePile(game, f, {PileGroup::Stock, WasteIndex}, stockLeft, centreRow);
  }

  const int cornerLeft[CornerFoundations] = {leftArm + CornerInset, rightArm - CornerInset,
                                             leftArm + CornerInset, rightArm - CornerInset};
  const int cornerTop[CornerFoundations] = {topArm + CornerInset, topArm + CornerInset,
                                            bottomArm - CornerInset, bottomArm - CornerInset};
  for (int i = 0; i < std::min(f.foundations.count, CornerFoundations); ++i) {
    PlacePile(game, f, {PileGroup::Foundation, i}, cornerLeft[i], cornerTop[i]);
  }
}

}  // namespace quillon
