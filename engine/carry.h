#pragma once
// What the player carries: the one record of a carry, from the press that lifts the cards to
// the release that drops them or puts them back.
#include "core/card.h"
#include "core/pile_lists.h"
#include "engine/pile_places.h"

namespace quillon {

struct Carry {
  CardCode card = 0;     // the card at the base of what is carried; 0: nothing is carried
  CardCode topCard = 0;  // the top card of a carried run; 0 when the engine moves a card itself
  bool single = true;    // one card rather than the run from it; the engine's own moves are single
  PileRef from{PileGroup::Stock, StockIndex};
  int firstIndex = 0;  // the carried card's place in `from`
  CardRect rect{};     // where the carried image lies now
  int grabX = 0;       // the pointer's place within the carried card
  int grabY = 0;
  bool moved = false;  // the pointer moved since the press

  bool Active() const { return card != 0; }
};

}  // namespace quillon
