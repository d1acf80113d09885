#pragma once
// Operations on the piles that also keep the card table's face flags.
#include <string_view>

#include "core/table.h"

namespace quillon {

inline constexpr char FaceUp = '1';
inline constexpr char FaceDown = '0';
inline constexpr char NoFaceChange = 0;

// Appends the code to the pile; a non-zero code also gets `face` unless it is NoFaceChange.
void AppendCard(Table& table, PileRef pile, CardCode code, char face = NoFaceChange);
// n >= 1: the top n cards get `face`; -1: odd positions from the bottom up, even down;
// -2: the reverse; -3: the bottom card up, every other down.
void SetTopCardsFace(CardTable& cards, std::string_view pile, int n, char face);
// The top card of a named pile; 0 when it is empty or the name is no pile ("Mazzo_Waste" included).
CardCode TopCardOfPile(const Table& table, std::string_view name);
// True when the code is the top card of one of the game's tableau columns.
bool IsTopOfAnyTableau(const Table& table, CardCode code);

}  // namespace quillon
