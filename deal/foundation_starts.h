#pragma once
// The cards that start the foundations before the piles are dealt, and the base ranks they set.
#include "deal/deal_context.h"

namespace quillon {

// Gives each foundation the card its foundation start names and settles its base rank.
void DealFoundationStarts(DealContext& deal);
// The further preparations: ranks 2..9 out, doubled bases, a deck without court cards, every
// card of the front card's rank out, and the card laid on the second waste.
void PrepareFoundations(DealContext& deal);

}  // namespace quillon
