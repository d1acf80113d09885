#pragma once
// A table given pile by pile in the deal dumper's format: one line per pile with its name, its
// pile string and one face digit per card (1 up, 0 down, "-" for a free slot). The "pass=N"
// line of a play dump sets the pass count; its other "key=value" lines are left alone.
#include <istream>
#include <optional>
#include <string>

#include "core/table.h"

namespace quillon {

// Replaces every pile of the dealt table by the position read from `in`. The error text
// (with the line number) when a line is not a pile of this game, a card is not a card or
// appears twice, or the face digits do not match the cards.
std::optional<std::string> ReadTablePosition(Table& table, std::istream& in);

}  // namespace quillon
