#pragma once
// Ending a game: the result goes to the statistics, the clock stops, nothing is carried any
// more and the game is no longer in progress.
#include "engine/engine.h"

namespace quillon {

// Ends the game in progress and returns whether it was won; false at once when no game is in
// progress. A game abandoned before its end counts as lost.
bool EndGame(Engine& engine);

}  // namespace quillon
