#include "engine/pile_places.h"

#include "engine/pile_geometry.h"

namespace quillon {

namespace {
constexpr char StandardSizeClass = 'B';

CardRect CardAtPlace(const Table& table, PileRef pile, int index) {
  const CardSizeClass size = CurrentCardSize(table);
  const PilePoint corner = CardPosition(table, pile, index, size.width, size.height);
  return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
}
}  // namespace

CardSizeClass CurrentCardSize(const Table& table) {
  const std::string letter = table.Read(pos::CardSizeClass);
  if (!letter.empty()) {
    if (auto found = FindCardSizeClass(letter[0])) return *found;
  }
  return *FindCardSizeClass(StandardSizeClass);
}

CardRect TopCardRect(const Table& table, PileRef pile) {
  const int count = CardCount(table.piles.Pile(pile));
  return CardAtPlace(table, pile, count > 0 ? count - 1 : 0);
}

}  // namespace quillon
