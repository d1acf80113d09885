#pragma once
// The program's random generator: a 32-bit linear congruential generator whose state lives
// in the table. Deal numbers and the program's other random choices share it.
#include <chrono>
#include <cstdint>

#include "core/table.h"

namespace quillon {

// state' = state * 134775813 + 1 (mod 2^32).
std::uint32_t NextRandomState(std::uint32_t state);
// Advances the state and returns a draw in 0 .. bound - 1: the high 32 bits of the new state
// times the bound. A bound below 1 gives 0.
int RandomBelow(std::uint32_t& state, int bound);
// Milliseconds since midnight, universal time.
std::uint32_t TimeOfDaySeed(std::chrono::system_clock::time_point now);
// Seeds the table's generator from the time of day (done once at start-up).
void SeedRandomGenerator(Table& table);

}  // namespace quillon
