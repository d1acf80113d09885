#pragma once
// The card rectangles the drop rules compare, at the card size of the parameter block's size
// class; where each card lies comes from engine/pile_geometry.h.
#include "core/card_size.h"
#include "core/table.h"

namespace quillon {

struct CardRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const CardRect&) const = default;
};

// The current card size class (position 128); the standard class when none is chosen yet.
CardSizeClass CurrentCardSize(const Table& table);
// The rectangle of the pile's top card (its empty place when the pile is empty), one card in
// size, with the fan of columns and fanned reserves followed.
CardRect TopCardRect(const Table& table, PileRef pile);

}  // namespace quillon
