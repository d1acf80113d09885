#pragma once
// How a column's building meets the end of the ranks (parameters 255..294).
namespace quillon {

enum class WrapMode : int {
  DeadEnd = 0,  // building stops on a card of the first foundation's base rank
  Wraps = 1,    // no dead end; King and Ace follow each other
  Plain = 2,    // one-step building, no dead end and no wrap
};

}  // namespace quillon
