#pragma once
// How the foundations' base ranks are settled once the piles are dealt.
#include "deal/deal_context.h"

namespace quillon {

// The game's base mode: which cards start foundations and which ranks the others build from.
void SettleBaseRanks(DealContext& deal);
// Empty columns marked to take "one below the first foundation's base" get that rank.
void SettleEmptyColumnRanks(DealContext& deal);

}  // namespace quillon
