#pragma once
// The shuffle: a deal number and the game's parameters give the ordered list of cards that
// the deal lays out, front first.
#include <string>
#include <vector>

#include "core/message_sink.h"
#include "core/table.h"

namespace quillon {

// Card codes, or EmptySlot for a free slot; index 0 is the front.
using CardArray = std::vector<CardCode>;

inline constexpr char CardArrayErrorMessage[] = "Error 01 - fnGameNumberCardsArray";

// From the deal number in the parameter block and the game's card count, jokers and stripped
// deck. A card count the shuffle does not know (none of 52, 104, 156, 208 and not below 52)
// is reported through `messages` and gives an array of free slots (and jokers) only.
CardArray BuildCardArray(const Table& table, MessageSink& messages);

// The index of the first free slot at `start` and beyond (forward) or at `start` and below
// (backward); failing that the first free slot from the front; -1 when there is none.
int FindFreeSlot(const CardArray& cards, int start, bool forward);

// The array as one string of three-digit codes.
std::string CardArrayText(const CardArray& cards);

}  // namespace quillon
