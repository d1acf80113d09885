#pragma once
// The game's special kind (parameter 54): the families whose play differs from the ordinary
// rules. Every decision taken by the kind is in engine/special_kinds.h.
#include "core/table.h"

namespace quillon {

enum class SpecialKind : int {
  Ordinary = 0,               // every value below 1
  PairsToFourteen = 3,        // pairs of column tops adding to 14
  PyramidPairs = 4,           // pairs of uncovered cards adding to 13
  GridNeighbours = 8,         // equal ranks side by side in a grid
  ReserveAces = 11,           // the reserve's aces start the foundations at the deal
  HeartsCourt = 22,           // the King and Queen of hearts are placed by the deal
  SumOfRanks = 23,            // every tableau drop is logged
  GapGame = 32,               // gaps filled by the next card in suit
  HighlightOnly = 33,         // a press only highlights a card
  CountingMarks = 40,         // only face-up tops lift; face-down tops take cards
  SingleCourtSelection = 45,  // one non-ace card at a time
  GapGameWithWrap = 46,       // gaps with wrap-around rows
  DoubledBases = 50,          // the second half of the foundations starts at twice the first
  TableauLocked = 53,         // tableau cards never lift
  TableauLockedToo = 54,
  PyramidRedrawn = 67,       // as the pyramid pairs, redrawn on selection
  GridPairsToFourteen = 71,  // grid neighbours adding to 14
  GapGameAnyCard = 74,       // any card into any gap
  Cribbage = 76,             // stock presses and face-down tops are left alone
};

inline SpecialKind SpecialKindOf(const Table& table) {
  const int kind = table.Param(gp::SpecialGame);
  return kind < 1 ? SpecialKind::Ordinary : static_cast<SpecialKind>(kind);
}

}  // namespace quillon
