#pragma once
// Which cards of the foundations (parameter 19) and of the reserves (parameter 15) the player
// may take.
namespace quillon {

enum class FoundationLifting : int {
  Never = 0,
  TopCard = 1,
  TopAboveBase = 2,  // the top card, once the foundation holds two cards
  Joker = 3,         // a joker on top
};

// Any other value: the reserve's face-up top card.
enum class ReserveLifting : int {
  WholeFan = -11,  // any card of a fanned reserve
  Locked = -14,
  Grid = -15,  // the grid games' own selection decides
};

}  // namespace quillon
