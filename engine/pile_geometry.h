#pragma once
// Where a pile and each of its cards lie on the table, in window coordinates (the table's
// scroll offset already taken off the top edges). Plain C++ over the table's state.
#include <optional>
#include <string_view>

#include "core/pile_lists.h"
#include "core/table.h"

namespace quillon {

struct PilePoint {
  int x = 0;
  int y = 0;
  bool operator==(const PilePoint&) const = default;
};

// The pile's base (its empty place): left edge and scrolled top edge.
PilePoint PileBase(const Table& table, PileRef pile);
// False for piles parked off the table.
bool IsPileShown(const Table& table, PileRef pile);

// The piles a game draws with a stacked edge: the stock group and the foundations.
bool HasThickness(PileRef pile);
// How far a thick pile grows up and to the left for `cardCount` cards.
int ThicknessDepth(const Table& table, PileRef pile, int cardCount);
// The deepest edge a pile of this group may have.
int ThicknessCap(PileRef pile);

// The top-left corner of card `index` (0 = bottom) of the pile as it lies now; `index` equal
// to the card count gives the place of a card put on the pile. Columns and
// reserves fan by the game's spreading type, squeezed to the room the layout left; thick piles
// put every card on the stack's top.
PilePoint CardPosition(const Table& table, PileRef pile, int index, int cardWidth, int cardHeight);
// The same for the pile laid out as if it held only `cards` (its first cards: the others are
// carried, in flight or not dealt yet).
PilePoint CardPosition(const Table& table, PileRef pile, std::string_view cards, int index,
                       int cardWidth, int cardHeight);

// True for columns whose cards overlap sideways (fanned right or left).
bool IsSidewaysFan(const Table& table, PileRef pile);

// The whole area the pile's cards cover now (its base card rectangle when empty), including
// the stacked edge of a thick pile.
struct PileArea {
  int left = 0;
  int top = 0;
  int right = 0;   // exclusive
  int bottom = 0;  // exclusive
};
PileArea PileCoverage(const Table& table, PileRef pile, int cardWidth, int cardHeight);
PileArea PileCoverage(const Table& table, PileRef pile, std::string_view cards, int cardWidth,
                      int cardHeight);

}  // namespace quillon
