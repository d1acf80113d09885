#pragma once
// A position kept in a few hundred bytes while the search waits to expand it: every pile's
// cards with their faces, the engine's state words and state flags. Restored over a table of
// the same game, it plays exactly as the table it was taken from (the score is not kept; no
// rule reads it).
#include <string>
#include <string_view>

#include "core/table.h"

namespace quillon {

// The snapshot of `table`; the state words are kept where they differ from `base`'s.
std::string TakeSnapshot(const Table& table, const Table& base);
// Lays the snapshot over `table`, whose state words are first set to `base`'s.
void RestoreSnapshot(Table& table, const Table& base, std::string_view snapshot);

}  // namespace quillon
