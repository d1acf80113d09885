#include "core/pile_operations.h"

#include <algorithm>

namespace quillon {

void AppendCard(Table& table, PileRef pile, CardCode code, char face) {
  table.piles.Pile(pile) += CardText(code);
  if (code != EmptySlot && face != NoFaceChange) table.cardTable.SetCardFace(code, face);
}

namespace {
// The flag a pattern code (-1, -2, -3) gives the card at `index` from the bottom.
char PatternFlag(int pattern, int index) {
  const bool odd = index % 2 == 0;  // first, third, ... card from the bottom
  if (pattern == -1) return odd ? FaceUp : FaceDown;
  if (pattern == -2) return odd ? FaceDown : FaceUp;
  return index == 0 ? FaceUp : FaceDown;
}
}  // namespace

void SetTopCardsFace(CardTable& cards, std::string_view pile, int n, char face) {
  const int count = static_cast<int>(pile.size() / 3);
  if (n >= 1) {
    for (int i = std::max(0, count - n); i < count; ++i) cards.SetCardFace(CardAt(pile, i), face);
    return;
  }
  if (n < -3 || n > -1) return;
  for (int i = 0; i < count; ++i) cards.SetCardFace(CardAt(pile, i), PatternFlag(n, i));
}

CardCode TopCardOfPile(const Table& table, std::string_view name) {
  const auto pile = ParsePileName(name);
  if (!pile) return 0;
  if (pile->group == PileGroup::Stock && pile->index == SecondWasteIndex) return 0;
  return TopCode(table.piles.Pile(*pile));
}

bool IsTopOfAnyTableau(const Table& table, CardCode code) {
  const int columns = table.Param(gp::TableauColumns);
  for (int i = 0; i < columns && i < MaxTableauColumns; ++i) {
    if (TopCode(table.piles.TableauList[i]) == code) return true;
  }
  return false;
}

}  // namespace quillon
