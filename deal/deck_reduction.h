#pragma once
// Deal types that play with part of the deck take the other cards out before anything is dealt.
#include "deal/deal_context.h"

namespace quillon {

// Keeps only the cards the deal type uses (types 9, 11, 12, 14, 16); other types keep all.
void ReduceDeck(DealContext& deal);
// Removes every jack, queen and king from the array.
void RemoveCourtCards(DealContext& deal);

}  // namespace quillon
