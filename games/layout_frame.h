#pragma once
// The measures every arrangement of the table starts from: margins, row tops, gaps and the
// layout code of each pile group. Shared by the row-based placement and the figures.
#include <array>

#include "core/card_size.h"
#include "core/pile_lists.h"
#include "core/table.h"
#include "games/layout.h"

namespace quillon {

// A pile group's layout code: the style chooses the arrangement, the row digit its RowTop.
struct GroupLayout {
  int style = 0;
  int row = 0;    // 1..4 for a group with piles
  int count = 0;  // piles of the group the game shows
};

struct LayoutFrame {
  int left = 0;  // added to every left edge written
  int top = 0;
  int bottom = 0;
  int width = 0;
  int cardWidth = 0;
  int cardHeight = 0;
  int shadow = 0;
  bool lowWindow = false;       // windows up to 499 pixels high get reduced margins and gaps
  int margin = 0;               // above the first row
  int spacing = 0;              // the row styles' spacing value
  int minLeft = 0;              // left edge of a centred row at least
  std::array<int, 5> rowTop{};  // RowTop 1..4 (entry 0 unused)
  int threeRowsTop = 0;         // vertically centred rows of the figures
  int fourRowsTop = 0;
  int figureRowPitch = 0;
  int bottomLimit = 0;  // lowest top edge a spread card may take
  int gap = 0;          // horizontal gap between piles
  GroupLayout stock;    // Mazzo and Mazzo_Vis
  GroupLayout foundations;
  GroupLayout tableau;
  GroupLayout reserves;
  GroupLayout secondWaste;  // Mazzo_Waste
  int tableauGridRows = 0;
  int tableauSpreading = 0;
};

// Tableau spreading types the room for spreading depends on.
inline constexpr int VerticalFanSpreading = 1;
inline constexpr int RightFanSpreading = 2;

LayoutFrame MakeLayoutFrame(const Table& table, const LayoutArea& area, const CardSizeClass& card);

// Writes a shown pile's edges, shifted by the area's left edge.
void PlacePile(TMainGame& game, const LayoutFrame& frame, PileRef pile, int left, int top);
// The left edge written for a pile, without the area's shift.
int PlacedLeft(const TMainGame& game, const LayoutFrame& frame, PileRef pile);

// Nearest integer, halves to even, of numerator / denominator (denominator above 0).
int RoundedDivision(int numerator, int denominator);

// The arrangements: the two figures whose formulas are fixed, and the row-based placement.
void LayOutFourByFourGrid(TMainGame& game, const LayoutFrame& frame);
void LayOutCross(TMainGame& game, const LayoutFrame& frame);
void LayOutRows(TMainGame& game, const LayoutFrame& frame);

}  // namespace quillon
