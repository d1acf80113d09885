#pragma once
// Which runs of a column may be carried (parameter 14). Values from 1 up are a plain length
// limit; other negative values allow as many cards as there are empty columns, at least one.
namespace quillon {

enum class RunCarrying : int {
  NoLifting = 0,  // no card of a column lifts
  NoLimit = -1,
  FreeCellsAndSpaces = -5,  // cells + 1, more with empty columns
  FreeCellsAndSpacesB = -6,
  KingOrSingle = -12,
  SingleOrWholeColumn = -13,
  Grid = -15,
  FirstOrLastOrGaps = -16,
  SingleOrDraw = -17,
};

}  // namespace quillon
