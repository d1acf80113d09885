#pragma once
// The score of a game and the test whether it is won.
#include "engine/engine.h"

namespace quillon {

// The scoring system the program uses; other systems score nothing.
inline constexpr char StandardScoringSystem[] = "01";

// Five points per card on the foundations and in the second waste, from a start that depends
// on the deck, plus the game's bonus and less its penalty.
int StandardScore(const Table& table);
// Recomputes the score, stores it at position 122 and shows it.
void UpdateScore(Engine& engine);
// The score stored at position 122.
int StoredScore(const Table& table);
// An ordinary game is won when the stock, the waste, every column and every reserve are empty.
bool IsGameWon(const Table& table);

}  // namespace quillon
