#include "play_fixture.h"

#include "engine/carried_cards.h"

namespace quillon::test {

namespace {
DropCandidate CandidateOf(PileRef pile) {
  switch (pile.group) {
    case PileGroup::Foundation: return {destination::Foundation, pile.index};
    case PileGroup::Tableau: return {destination::Tableau, pile.index};
    case PileGroup::Reserve: return {destination::Reserve, pile.index};
    case PileGroup::Stock: return {destination::Waste, 0};
  }
  return {};
}
}  // namespace

bool PlayTest::Drop(CardCode card, PileRef target, bool single) {
  CarryCards(engine, card, single);
  DropResolver drop(engine);
  const DropCandidate candidate = CandidateOf(target);
  const bool moved = drop.DropCard(card, drop.CandidateRect(candidate), candidate, false);
  EndCarry(engine);
  return moved;
}

}  // namespace quillon::test
