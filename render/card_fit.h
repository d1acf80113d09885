#pragma once
// "Fit to the window": the largest cards at which the current game's layout fits the table
// area. Plain C++ over the table's state; the main window asks again whenever its size changes.
#include "core/card_size.h"
#include "core/table.h"
#include "games/layout.h"

namespace quillon {

// Fitted cards may be narrower than the medium class, so that every game fits a 640 x 480
// window; below this width the table scrolls instead.
inline constexpr int SmallestFittedWidth = 45;
// Past this the cards only grow emptier; a few piles on a large screen stop here.
inline constexpr int LargestFittedWidth = 240;

struct CardFit {
  CardSizeClass card;  // the letter names the class whose pictures stand for this size
  bool fits = false;   // false: even the smallest card leaves piles outside the area
};

// The size class whose pictures serve cards `width` pixels wide: the smallest class at least
// as wide, or the extra-large class for wider cards.
char PictureClassFor(int width);

// The card of `width` pixels with the standard card's shape.
CardSizeClass FittedCard(int width);

// True when the base card of every pile the layout shows lies inside the area. Reads the pile
// edges ComputeLayout wrote.
bool PilesInside(const Table& table, const LayoutArea& area, const CardSizeClass& card);

// The narrowest area width, from the area's own width up, at which the piles of the game lie
// inside with cards of this size; the area's width when they already do. Leaves the layout of
// that width in the table.
int NarrowestWidthFor(Table& table, const LayoutArea& area, const CardSizeClass& card);

// The largest card at which the game's piles lie inside the area and its columns keep room
// to fan a dozen cards; failing that, the largest at which the piles alone fit; failing that,
// the smallest card (and the table scrolls). Leaves the layout of the returned card in the
// table, at the area's scroll position.
CardFit FitCardsToArea(Table& table, const LayoutArea& area);

}  // namespace quillon
