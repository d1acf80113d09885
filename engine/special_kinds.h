#pragma once
// Every decision the engine takes by the game's special kind, one question per function and
// one case per kind, so that a family's differences are found by the kind's number.
#include "engine/codes/special_kind.h"

namespace quillon {

// A press on a tableau card may lift it (not in the locked-tableau kinds).
bool TableauCardsLift(SpecialKind kind);
// The right button sends a card to its best pile (not in the gap and highlight games, whose
// right button selects).
bool RightButtonSendsCard(SpecialKind kind);
// Columns take cards on face-down top cards too.
bool BuildsOnFaceDownTops(SpecialKind kind);
// Only the face-up top card of a column lifts, never a run.
bool OnlyTopCardsLift(SpecialKind kind);
// Presses on the stock and on face-down tops are left alone.
bool StockAndFaceDownPressesIgnored(SpecialKind kind);
// Every drop on a column is logged in the history (step kind 1).
bool LogsTableauDrops(SpecialKind kind);
// Foundation 1 holds the selection and is kept empty in the history.
bool FirstFoundationHoldsSelection(SpecialKind kind);
// The empty stock shows the kind's own marker.
bool HasOwnStockMarker(SpecialKind kind);

}  // namespace quillon
