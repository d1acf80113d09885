#pragma once
// Dealing a game: the card array of the current deal number laid into the piles of the
// current game, with the foundations' starts and base ranks.
#include "engine/engine.h"

namespace quillon {

// Fills the pile lists, the face flags and the foundation base ranks. The caller clears the
// piles and the game's state beforehand (see PrepareNewDeal).
void DealGame(Engine& engine);

}  // namespace quillon
