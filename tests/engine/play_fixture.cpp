#include "play_fixture.h"

#include "engine/carried_cards.h"

namespace quillon::test {

bool PlayTest::Drop(CardCode card, PileRef target, bool single) {
  CarryCards(engine, card, single);
  DropResolver drop(engine);
  // Of the stock group only the waste takes drops.
  const PileRef pile = target.group == PileGroup::Stock ? TheWaste : target;
  const bool moved = drop.DropOnPile(card, pile, false);
  EndCarry(engine);
  return moved;
}

}  // namespace quillon::test
