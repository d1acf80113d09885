#pragma once
// A pile's building direction (foundations: parameters 71..86, columns: 175..214).
namespace quillon {

enum class Direction : int {
  Down = 0,
  Up = 1,
  UpOrDown = 2,
};

}  // namespace quillon
