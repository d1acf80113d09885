#pragma once
// The bare pile change of a foundation move: the card leaves its pile and lands face up on the
// foundation. MoveCard builds the player's move on it (history step, redraw, sound, score, win
// test); the deal uses it alone, since cards the deal plays out are part of the deal and not
// moves that undo could take back or that count as the first move.
#include "core/table.h"

namespace quillon {

// Takes the card out of the pile that holds it and appends it face up to foundation
// `foundation` (0-based). False, and nothing changed, when no pile holds the card or the
// index is no foundation.
// The score counts the card once UpdateScore runs (after the deal and after every move).
bool MoveCardToFoundation(Table& table, CardCode card, int foundation);

// Deletes the card's three digits from the first pile holding it, searching the waste, the
// game's tableau columns, the foundations, the stock, the second waste and the reserves.
// With `leaveSlot` a card taken from a tableau column leaves an EmptySlot in its place.
// False when no pile holds the card.
bool TakeCardOut(Table& table, CardCode card, bool leaveSlot);

}  // namespace quillon
