#pragma once
// A compact fingerprint of everything in a table that decides what play can still do: the
// cards of every pile of the game in order, which of them lie face up, the pass count (where
// passes are limited) and the state the first-move rules read. Interchangeable piles are
// fingerprinted as a set, and a stock that turns round without limit as the circle it forms
// with the waste. Two tables with the same fingerprint play alike.
#include <cstdint>

#include "core/table.h"
#include "solver/pile_symmetry.h"

namespace quillon {

std::uint64_t PositionHash(const Table& table, const PileSymmetry& symmetry);

}  // namespace quillon
