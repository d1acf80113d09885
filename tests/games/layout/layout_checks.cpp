/*
 * Turns a laid-out table into a flat list of visible piles and tests that list for layout
 * mistakes. The stored coordinate arrays are the only source: a pile counts as shown when its left
 * edge is beyond OffTableLimit, and its name is built from its group and slot. The fault check
 * then uses those names to find the matching pile count in the game's parameters, so the names
 * made here and the ones looked up must stay in step. The remaining helpers prepare the input: a
 * game's parameters, a window with its usual bars, and a card size.
 */
#include "layout_checks.h"

#include <stdexcept>

#include "core/text.h"

namespace quillon::testing {
namespace {

// Slots count from 0 and names from 1, so slot 9 of "Dest" is "Dest10".
std::string Numbered(const char* prefix, int index) { return prefix + ZeroFilled(index + 1, 2); }

// N is deduced from both arrays, so a group's left and top arrays must have the same length; one
// body then serves groups of different sizes.
template <std::size_t N>
void AddShown(std::vector<ShownPile>& piles, const char* prefix,
              const std::array<std::int16_t, N>& xs, const std::array<std::int16_t, N>& ys) {
  for (std::size_t i = 0; i < N; ++i) {
    if (xs[i] <= OffTableLimit) continue;
    // The slot is kept, not the position among the shown piles, so a hole in a group does not
    // rename the piles after it.
    const int index = static_cast<int>(i);
    piles.push_back({Numbered(prefix, index), index, xs[i], ys[i]});
  }
}

int CountOf(const Table& table, const std::string& name) {
  // The exact stock names are tested first because the second waste has its own count although it
  // lies in the stock arrays. A name that matches nothing falls through to the reserves.
  if (name == "Mazzo" || name == "Mazzo_Vis") return table.Param(gp::StockPiles);
  if (name == "Mazzo_Waste") return table.Param(gp::SecondWastePiles);
  if (name == "Stock03") return 0;  // the stock group has no fourth pile
  if (name.starts_with("Dest")) return table.Param(gp::Foundations);
  if (name.starts_with("Fila")) return table.Param(gp::TableauColumns);
  return table.Param(gp::Reserves);
}

}  // namespace

std::vector<ShownPile> ShownPiles(const TMainGame& game) {
  // Needs one name for each slot of StockX, in slot order.
  static const char* const stockNames[] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Stock03"};
  std::vector<ShownPile> piles;
  for (int i = 0; i < static_cast<int>(game.StockX.size()); ++i) {
    if (game.StockX.at(i) <= OffTableLimit) continue;
    piles.push_back({stockNames[i], i, game.StockX.at(i), game.StockY.at(i)});
  }
  AddShown(piles, "Dest", game.FoundationX, game.FoundationY);
  AddShown(piles, "Fila", game.TableauX, game.TableauY);
  AddShown(piles, "Appogg", game.ReserveX, game.ReserveY);
  return piles;
}

// Checks every shown pile alone, then every pair. The area and card must be the ones the table was
// last laid out with, or sound piles will be reported. The bottom edge is not compared.
std::vector<std::string> LayoutFaults(const Table& table, const LayoutArea& area,
                                      const CardSizeClass& card) {
  std::vector<std::string> faults;
  const auto piles = ShownPiles(table.mainGame);
  const int right = area.left + area.width;
  for (const ShownPile& p : piles) {
    const std::string where =
        p.name + " at (" + std::to_string(p.left) + ", " + std::to_string(p.top) + ")";
    // The pile's place within its count: Mazzo_Vis is the stock group's second pile.
    const bool stockGroup = p.name.starts_with("Mazzo") || p.name.starts_with("Stock");
    // Fila08 has index 7, so it is the eighth pile and a fault in a game of seven columns.
    // Mazzo_Waste is the first of its own count, although its slot is 2.
    const int own = p.name == "Mazzo_Vis" ? 2 : stockGroup ? 1 : p.index + 1;
    if (own > CountOf(table, p.name)) faults.push_back(where + " is shown but not in the game");
    if (p.left < area.left || p.left + card.width > right) {
      faults.push_back(where + " is outside the area " + std::to_string(area.left) + ".." +
                       std::to_string(right));
    }
    if (p.top < area.top) faults.push_back(where + " is above the area");
  }
  for (std::size_t i = 0; i < piles.size(); ++i) {
    // Starting at i + 1 reports a pair once and never compares a pile with itself.
    for (std::size_t j = i + 1; j < piles.size(); ++j) {
      const ShownPile& a = piles[i];
      const ShownPile& b = piles[j];
      // Touching edges count as apart: with 71-pixel cards, piles at 100 and 171 do not overlap.
      const bool apartX = a.left + card.width <= b.left || b.left + card.width <= a.left;
      const bool apartY = a.top + card.height <= b.top || b.top + card.height <= a.top;
      if (!apartX && !apartY) faults.push_back(a.name + " overlaps " + b.name);
    }
  }
  return faults;
}

void SetGameShape(Table& table, const GameShape& s) {
  // Clears what an earlier shape left behind. Settings kept outside gameParams, such as the card
  // shadow, survive this.
  table.gameParams.fill(0);
  table.SetParam(gp::StockPiles, s.stockPiles);
  table.SetParam(gp::StockLayoutStyle, s.stockStyle);
  table.SetParam(gp::StockLayoutRow, s.stockRow);
  table.SetParam(gp::Foundations, s.foundations);
  table.SetParam(gp::FoundationLayoutStyle, s.foundationStyle);
  table.SetParam(gp::FoundationLayoutRow, s.foundationRow);
  table.SetParam(gp::TableauColumns, s.columns);
  table.SetParam(gp::TableauLayoutStyle, s.tableauStyle);
  table.SetParam(gp::TableauLayoutRow, s.tableauRow);
  table.SetParam(gp::Reserves, s.reserves);
  table.SetParam(gp::ReserveLayoutStyle, s.reserveStyle);
  table.SetParam(gp::ReserveLayoutRow, s.reserveRow);
  table.SetParam(gp::SecondWastePiles, s.secondWastePiles);
  table.SetParam(gp::SecondWasteLayoutStyle, s.secondWasteStyle);
  table.SetParam(gp::SecondWasteLayoutRow, s.secondWasteRow);
  table.SetParam(gp::TableauSpreading, s.tableauSpreading);
  table.SetParam(gp::TableauRows, s.tableauGridRows);
}

LayoutArea WindowOf(int width, int height) {
  WindowMetrics window;
  window.clientWidth = width;
  window.clientHeight = height - 30;  // less the menu bar
  window.windowHeight = height;
  window.screenHeight = height;
  window.toolbarShown = true;
  window.toolbarBottom = 40;
  window.toolbarSeparatorLines = true;
  window.statusBarShown = true;
  window.statusBarHeight = 22;
  // Must follow the two heights it is computed from: for a height of 768 it is 738 - 22 = 716.
  window.statusBarTop = window.clientHeight - window.statusBarHeight;
  window.scrollBarShown = true;
  window.scrollBarWidth = 17;
  return MainWindowArea(window);
}

CardSizeClass CardClass(char letter) {
  const auto found = FindCardSizeClass(letter);
  // A wrong letter in a test table stops the test here instead of laying out with some other card.
  if (!found) throw std::invalid_argument("no card size class " + std::string(1, letter));
  return *found;
}

}  // namespace quillon::testing
