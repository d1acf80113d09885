#pragma once
// Laying the card array into the piles: each pile receives a consecutive run of the array.
#include "deal/deal_context.h"

namespace quillon {

// count 1001..1499: the first card of rank count - 1000; 1501..1504: joker 209..212, face up;
// any other count: the next `count` cards, each face down. Cards go on top of the pile.
void DealCards(DealContext& deal, int count, PileRef pile);
// The tableau columns that take a chosen card, the stock, the waste, the other columns, the
// second waste and the reserves, each with its count, turning up the cards the game shows.
void DealPiles(DealContext& deal);

}  // namespace quillon
