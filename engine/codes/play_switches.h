#pragma once
// The small switches of play, each its own parameter.
namespace quillon {

// Which foundations autoplay and the click shortcuts use (parameter 22).
enum class AutoplayFoundations : int {
  All = 0,
  Started = 1,  // only foundations already started
};

// Whether the waste takes drops (parameter 360).
enum class WasteDrops : int {
  Never = 0,
  NeighbourInSuit = 2,  // a single card one rank from the waste's top, in suit
};

// Whether the waste takes part in autoplay and drops (parameter 361).
enum class WasteTarget : int {
  InPlay = 0,
  Absent = 4,  // the waste is never a target, nor a source of autoplay
};

// Whether the first move must go to a foundation (parameter 42).
enum class FirstMoveRule : int {
  Free = 0,
  ToFoundationOnly = 1,  // a card from a column
};

// What follows the first move (parameter 43).
enum class AfterFirstMove : int {
  Nothing = 0,
  FillColumns = 1,
};

// Face-down top cards of the columns (parameter 44).
enum class FaceUpTops : int {
  ByPlayer = 0,
  Automatically = 1,
};

// Tableau cards and the stock (parameter 37).
enum class StockGate : int {
  Open = 0,
  FoundationsOnly = 1,  // no tableau card to a foundation while stock or waste holds cards
  AllMovesA = 2,        // tableau cards stay where they are while stock or waste holds cards
  AllMovesB = 3,
};

// Foundation groups (parameter 51).
enum class FoundationGroup : int {
  None = 0,
  DistinctSuits = 1,
  AlternateColours = 2,
};

// Presses (parameter 39).
enum class InputSwitch : int {
  Drag = 0,
  SingleClick = 1,  // a click sends the card to its best pile
};

// Bookmarks (parameter 23).
enum class Bookmarks : int {
  Offered = 0,
  Off = 1,
};

// The column capacity (parameter 35) without a limit.
inline constexpr int NoCapacity = -1;

}  // namespace quillon
