#pragma once
// A pile is the concatenation of its cards' three-digit codes, bottom card first.
#include <string>
#include <string_view>

#include "core/card.h"

namespace quillon {

using PileString = std::string;

// The rightmost three characters; the whole string when shorter; empty for an empty pile.
std::string TopCard(std::string_view pile);
// Length / 3, rounded to the nearest integer; "000" entries count.
int CardCount(std::string_view pile);
// The code of the card at `index` (0 = bottom); 0 when the index is outside the pile.
CardCode CardAt(std::string_view pile, int index);
// The code of the top card; 0 for an empty pile.
CardCode TopCode(std::string_view pile);
// Plain decimal conversion of a code text; 0 for empty or non-digit text.
CardCode ParseCardCode(std::string_view text);
// The index (0 = bottom) of the first entry equal to `code`, or -1.
int FindCard(std::string_view pile, CardCode code);

}  // namespace quillon
