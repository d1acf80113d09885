#pragma once
// The deal number: thirteen decimal digits that fix a deal of a game.
#include <cstdint>
#include <string>

#include "engine/engine.h"

namespace quillon {

inline constexpr int DealNumberLength = 13;

// Draws a new deal number from the table's generator, stores it in the parameter block and
// refreshes the window caption. Returns the number.
std::string DrawDealNumber(Engine& engine);
// The product of the two draws, written as 13 digits with leading zeros.
std::string FormatDealNumber(std::uint64_t number);
// The thirteen digits the shuffle uses: the stored number padded on the left with zeros and
// cut to its rightmost 13 characters. A character that is no digit counts as 0.
std::string DealDigits(const Table& table);

}  // namespace quillon
