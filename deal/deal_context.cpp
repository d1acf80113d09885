#include "deal/deal_context.h"

#include "core/pile_operations.h"
#include "engine/ranks.h"

namespace quillon {

CardCode DealContext::TakeFront() {
  if (cards.empty()) return EmptySlot;
  const CardCode front = cards.front();
  cards.pop_front();
  return front;
}

bool DealContext::TakeCard(CardCode card) {
  const auto found = std::find(cards.begin(), cards.end(), card);
  if (found == cards.end()) return false;
  cards.erase(found);
  return true;
}

void DealContext::ToFoundation(int i, CardCode card) {
  AppendCard(engine.table, PileRef{PileGroup::Foundation, i}, card, FaceUp);
}

bool DealContext::TakeToFoundation(int i, CardCode card) {
  if (card == EmptySlot || !TakeCard(card)) return false;
  ToFoundation(i, card);
  return true;
}

void DealContext::SetBaseRank(int foundation, int rank) {
  engine.table.SetParam(gp::FoundationBaseRank + foundation, rank);
}

int BaseRankOf(CardCode card) { return IsJoker(card) ? JokerBaseRank : CardRank(card); }

}  // namespace quillon
