#pragma once
// The order a carried run must be in (parameter 2).
namespace quillon {

enum class RunOrder : int {
  None = 0,
  ByColumnRule = 1,  // the destination column's own rule code
  InSuit = 10,
  SameColour = 11,
  SingleOrThirdPass = 12,
};

}  // namespace quillon
