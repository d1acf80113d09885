#pragma once
// Whether the first move must go to a foundation (parameter 42).
namespace quillon {

enum class FirstMoveRule : int {
  Free = 0,
  ToFoundationOnly = 1,  // a card from a column
};

// What follows the first move (parameter 43).
enum class AfterFirstMove : int {
  Nothing = 0,
  FillColumns = 1,
};

}  // namespace quillon
