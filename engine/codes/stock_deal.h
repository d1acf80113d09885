#pragma once
// What the stock deals to each column (parameters 295..334) and reserve (347..358). The first
// column's code (and the last's) also says what a click on the stock does.
namespace quillon {

enum class ColumnStockDeal : int {
  None = 0,
  Row = 1,          // a row to the columns
  RowNoGaps = 2,    // a row, once no column is empty
  RowFaceDown = 6,  // the column's card of a row comes face down
  SkipEmpty = 7,    // an empty column gets no card of a row
  FourToColumn = 8,
  TopUpToThree = 9,
  BlockOfEight = 10,
  OneEach = 11,
  RowBeforeTurning = 12,
  FirstColumns = 13,
  LastToReserves = 14,
  RowsThenTurn = 15,
};

enum class ReserveStockDeal : int {
  None = 0,
  Row = 1,             // a row to the reserves
  RowsThenLast = 3,    // two reserve rows; with 8 cards left a last row to the columns
  Alternate = 4,       // three cards alternately to reserve 1 and reserve 2
  WithColumnRows = 5,  // with every row to the columns, face down, not in the last pass
};

// Every code from 1 to 15 gives its column (or reserve) a card of a row.
constexpr bool GivesCardOfRow(int code) { return code >= 1 && code <= 15; }

}  // namespace quillon
