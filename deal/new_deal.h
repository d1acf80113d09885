#pragma once
// Preparing the table for a deal of the game already loaded: the engine's half of starting a
// game. The window calls it, then draws the table and starts the clock.
#include "engine/engine.h"

namespace quillon {

enum class DealChoice {
  NewRandomDeal,  // draw a new deal number
  SameNumber,     // deal again the number already stored (a replay)
};

// Resets the game state, empties the piles, restores the parameters the last deal changed,
// draws a deal number when asked, deals, and marks the game as in progress.
void PrepareNewDeal(Engine& engine, DealChoice choice);

}  // namespace quillon
