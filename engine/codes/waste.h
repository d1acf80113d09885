#pragma once
// The waste as a target: whether it takes drops (parameter 360) and whether it takes part in
// autoplay and drops at all (parameter 361).
namespace quillon {

enum class WasteDrops : int {
  Never = 0,
  NeighbourInSuit = 2,  // a single card one rank from the waste's top, in suit
};

// Whether the waste takes part in autoplay and drops (parameter 361).
enum class WasteTarget : int {
  InPlay = 0,
  Absent = 4,  // the waste is never a target, nor a source of autoplay
};

}  // namespace quillon
