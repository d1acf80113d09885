#pragma once
// Deal types that rearrange the dealt table, and the free slots of spreading type 8.
#include "deal/deal_context.h"

namespace quillon {

// The rearrangement the game's deal type asks for, if any.
void RearrangeByDealType(DealContext& deal);
// Spreading type 8 puts a free slot behind every card of column 0.
void SpreadColumnWithGaps(DealContext& deal);

}  // namespace quillon
