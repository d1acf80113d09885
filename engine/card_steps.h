#pragma once
// The distances between the cards of a spread pile, fitted to the card size. Nothing else
// writes them, so the window sets them whenever it draws the whole table.
#include "core/table.h"

namespace quillon {

// Writes state words 0..3 (face-up and face-down steps, vertical and horizontal), 8 (the
// layout's extra spacing) and 11, 12 (the spreading constants) for cards of this size.
void WriteCardSteps(Table& table, int cardWidth, int cardHeight);

}  // namespace quillon
