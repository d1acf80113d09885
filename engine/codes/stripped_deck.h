#pragma once
// Which ranks the deck leaves out (parameter 49); the score starts lower for a fuller deck.
namespace quillon {

enum class StrippedDeck : int {
  WholeDeck = 0,
  TwoToSixRemoved = 1,
  TwoToSixAndKingsRemoved = 2,
};

}  // namespace quillon
