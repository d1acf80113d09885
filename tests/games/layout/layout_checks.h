#pragma once
// Checks that hold for every laid-out table: shown piles inside the area, no two piles on top of
// each other, nothing shown beyond the game's pile counts.
#include <string>
#include <vector>

#include "core/card_size.h"
#include "core/table.h"
#include "games/layout.h"

namespace quillon::testing {

struct ShownPile {
  std::string name;  // "Mazzo", "Dest03", "Fila10", "Appogg02" ...
  int index;         // within its group
  int left;
  int top;
};

// Every pile whose left edge is on the table, with its stored (unscrolled) top edge.
std::vector<ShownPile> ShownPiles(const TMainGame& game);

// One line per fault found; empty when the layout is sound.
std::vector<std::string> LayoutFaults(const Table& table, const LayoutArea& area,
                                      const CardSizeClass& card);

// The pile counts of a simple game, written into the table's parameters.
struct GameShape {
  int stockPiles = 0;
  int stockStyle = 0;
  int stockRow = 0;
  int foundations = 0;
  int foundationStyle = 1;
  int foundationRow = 1;
  int columns = 0;
  int tableauStyle = 1;
  int tableauRow = 2;
  int reserves = 0;
  int reserveStyle = 0;
  int reserveRow = 0;
  int secondWastePiles = 0;
  int secondWasteStyle = 0;
  int secondWasteRow = 0;
  int tableauSpreading = 1;
  int tableauGridRows = 0;
};

void SetGameShape(Table& table, const GameShape& shape);

// A main window of the given client size with a toolbar and a status bar.
LayoutArea WindowOf(int width, int height);

CardSizeClass CardClass(char letter);

}  // namespace quillon::testing
