#pragma once
// Where a card lies: the pile that holds it, found by searching the table.
#include <optional>

#include "core/table.h"

namespace quillon {

// Searches the stock, the waste, every foundation, then the game's columns and reserves, and
// reports the first pile holding the card; nothing when none does. The second waste is not
// searched.
std::optional<PileRef> LocateCard(const Table& table, CardCode card);

// Whether the card lies in a pile of the group (for the stock group: the given pile).
bool LiesIn(const std::optional<PileRef>& at, PileGroup group);
bool LiesOn(const std::optional<PileRef>& at, PileRef pile);

}  // namespace quillon
