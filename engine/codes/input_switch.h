#pragma once
// Presses (parameter 39).
namespace quillon {

enum class InputSwitch : int {
  Drag = 0,
  SingleClick = 1,  // a click sends the card to its best pile
};

}  // namespace quillon
