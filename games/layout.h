#pragma once
// Places every pile of the current game on the table for a window (or preview box) and a card
// size. The arrangement comes from the layout codes of the game's parameters, never from the
// game's number.
#include "core/card_size.h"
#include "core/table.h"

namespace quillon {

// The part of the window the table may use, in table pixels. The main window and the preview
// box of the choose-a-game dialog describe their own area and call the same ComputeLayout.
struct LayoutArea {
  int left = 0;            // 3 in the preview box, 0 in the main window
  int top = 0;             // first row the table may use (below the toolbar)
  int bottom = 0;          // last row the table may use (above the status bar)
  int width = 0;           // usable width (the vertical scroll bar excluded)
  int windowHeight = 0;    // height of the window, which decides the low-window margins
  int screenHeight = 0;    // height of the screen showing the window
  int statusBarTerm = 0;   // twice the status bar's height
  int scrollPosition = 0;  // the table scroll bar's position, taken once the layout is done
};

// What the main window knows of itself, turned into its table area by MainWindowArea.
struct WindowMetrics {
  int clientWidth = 0;
  int clientHeight = 0;
  int windowHeight = 0;
  int screenHeight = 0;
  bool toolbarShown = false;
  int toolbarBottom = 0;
  bool toolbarSeparatorLines = false;  // the lines add two pixels below the toolbar
  bool statusBarShown = false;
  int statusBarTop = 0;
  int statusBarHeight = 0;
  bool scrollBarShown = false;
  int scrollBarWidth = 0;
  int scrollPosition = 0;
};

LayoutArea MainWindowArea(const WindowMetrics& window);

// The preview box: its own width and height, top 0, left 3, no status bar and no scrolling.
LayoutArea PreviewArea(int boxWidth, int boxHeight);

// Writes the edges of every pile (shown piles inside the area, the others at OffTable), the
// room left for spreading (state words 4 and 5), the copies of the stock-group and foundation
// geometry and finally the scroll offset. The shadow comes from "Cards_Shadowed" (position 178).
void ComputeLayout(Table& table, const LayoutArea& area, const CardSizeClass& card);

}  // namespace quillon
