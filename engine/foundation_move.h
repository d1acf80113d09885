#pragma once
// The one move the deal needs: a card played onto a foundation by the engine itself.
// The full move engine (history step, redraw, sound, score, win test) replaces it later.
#include "core/table.h"

namespace quillon {

// Takes the card out of the pile that holds it and appends it face up to foundation
// `foundation` (0-based). False, and nothing changed, when no pile holds the card or the
// index is no foundation.
//
// Scoring: a card played here earns the score of a foundation move, which the scoring engine
// adds (its UpdateScore runs after every move); until that engine exists no score is kept.
bool MoveCardToFoundation(Table& table, CardCode card, int foundation);

// Deletes the card's three digits from the first pile holding it, searching the waste, the
// game's tableau columns, the foundations, the stock, the second waste and the reserves.
// With `leaveSlot` a card taken from a tableau column leaves an EmptySlot in its place.
// False when no pile holds the card.
bool TakeCardOut(Table& table, CardCode card, bool leaveSlot);

}  // namespace quillon
