#pragma once
// Deal steps of single game families, chosen by the special-game parameter.
#include "deal/deal_context.h"

namespace quillon {

// The reserve's aces start foundations 1, 2, ...; the waste's first ace starts foundation 0
// and the waste's other cards replace the aces in the reserve, which is shown face up.
void DealReserveAces(DealContext& deal);
// The king of hearts goes to the bottom of the stock and the queen of hearts onto column 0.
void DealHeartsCourt(DealContext& deal);

}  // namespace quillon
