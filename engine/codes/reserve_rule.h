#pragma once
// What a reserve takes (parameters 335..346). Any other value: a single card on an empty
// reserve (a free cell).
namespace quillon {

enum class ReserveRule : int {
  Nothing = 4,
  KingsWhileFirstShort = 8,
  FaceCard = 9,
  Anything = 12,
  SingleWhileFirstShort = 13,
  NotFromTableau = 81,
  FromWaste = 85,
  Jack = 88,
  Queen = 89,
  King = 90,
  OpenEnd = 103,
  Aces = 107,
  QueenOfFoundationSuit = 119,
  UpInSuit = 145,
};

}  // namespace quillon
