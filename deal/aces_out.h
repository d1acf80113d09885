#pragma once
// Cards played from the tableau and the reserves to the foundations right after the deal.
#include "deal/deal_context.h"

namespace quillon {

// Visits every place of every column (column by column or row by row, as the game fills its
// foundations) and plays each card that a foundation takes; a place is visited again after
// its card has gone.
void PlayTableauToFoundations(DealContext& deal);
// What the first foundation's start asks for once the piles are dealt: the tableau's playable
// cards out, or its aces (or the reserves' aces) out and replaced from the stock.
void PlayAcesOut(DealContext& deal);

}  // namespace quillon
