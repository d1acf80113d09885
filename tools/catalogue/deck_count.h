#pragma once
// Whether the cards a game deals add up to its deck.
#include "tools/catalogue/diagnostics.h"
#include "tools/catalogue/game_definition.h"

namespace quillon::catalogue {

// 52, 104, 156 or 208 cards, or a short deck of 1 to 51.
bool IsSupportedDeckSize(int cards);

// Counts the cards the deal hands out (stock, waste, second waste, columns, reserves, foundation
// starts, base-mode cards, chosen cards) against the deck after its reductions, and reports a
// foundation start or second-waste card that names a card the deck does not hold. Games whose
// deal hands out the rest of the deck itself, or whose deck depends on the deal number, are not
// counted.
void CheckDeckCount(const GameDefinition& game, Diagnostics& diagnostics);

}  // namespace quillon::catalogue
