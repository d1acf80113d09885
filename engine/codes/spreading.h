#pragma once
// How the cards of a column (parameter 3), a foundation (4) and a reserve (5) spread.
namespace quillon {

enum class TableauSpreading : int {
  None = 0,
  FanDown = 1,
  FanRight = 2,
  Squared = 3,
  RowLastOnTop = 4,  // a row of separate cards, hit last to first
  FanRightOwnSteps = 6,
  FanDownFromFirst = 7,  // only the first card steps the fan
  GridWithGaps = 8,      // grid cells; column 0 keeps a free slot behind every card
  Grid = 9,              // grid cells, every card a drop target of its own
  FanLeft = 10,
  FanRightThenLeft = 11,
  FixedPlaces = 12,  // cards leaving a column leave gaps
  FanDownWide = 13,
};

// Any other value: the foundation has no rectangle of its own.
enum class FoundationSpreading : int {
  FanDown = 1,
  FanRightFlat = 2,
  FanDownSquaredHit = 3,
  FanRight = 6,
  Flat = 7,
};

enum class ReserveSpreading : int {
  None = 0,
  FanDownPeek = 1,
  FanRightPeek = 2,
  Squared = 3,
  FanDownFixedStep = 5,
  FanRightOwnSteps = 6,
  FanDownWide = 13,
};

}  // namespace quillon
