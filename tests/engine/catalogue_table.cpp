/*
 * Loads catalogue games for the tests and reduces a table to what can be compared: the sorted
 * cards on its piles, or the piles together with the card faces.
 */
#include "catalogue_table.h"

#include <algorithm>

#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"

namespace quillon::test {

namespace {
void ForEachPile(const Table& table, const auto& visit) {
  const PileLists& p = table.piles;
  for (const PileList* list : {&p.StockList, &p.FoundationList, &p.TableauList, &p.ReserveList}) {
    for (const PileString& pile : *list) visit(pile);
  }
}
}  // namespace

std::vector<int> CatalogueGames() {
  Table catalogue;
  // ASSERT cannot be used in a function that returns a value, so a read error is recorded and the
  // function goes on.
  EXPECT_FALSE(ReadCatalogue(catalogue, QUILLON_GAMES_DAT).has_value());
  std::vector<int> games;
  for (const std::string& line : catalogue.mainGame.GameCatalogue) {
    games.push_back(CatalogueLineNumber(line));
  }
  return games;
}

bool CatalogueTable::Load(int game) {
  if (const auto error = HeadlessGame::Load(QUILLON_GAMES_DAT, game)) {
    ADD_FAILURE() << *error;
    return false;
  }
  return true;
}

std::vector<CardCode> CardsInPlay(const Table& table) {
  std::vector<CardCode> cards;
  ForEachPile(table, [&](const PileString& pile) {
    for (int i = 0; i < CardCount(pile); ++i) {
      // Free slots are left out, so a card that leaves one behind does not change the list.
      if (CardAt(pile, i) != EmptySlot) cards.push_back(CardAt(pile, i));
    }
  });
  // Sorting makes the list independent of where cards lie, while a doubled card still shows up
  // twice.
  std::sort(cards.begin(), cards.end());
  return cards;
}

::testing::AssertionResult SamePosition(const Table& a, const Table& b) {
  const PileLists& p = a.piles;
  const PileLists& q = b.piles;
  if (p.StockList != q.StockList || p.FoundationList != q.FoundationList ||
      p.TableauList != q.TableauList || p.ReserveList != q.ReserveList) {
    return ::testing::AssertionFailure() << "the piles differ";
  }
  // The piles are equal by now, so the cards of a are also those of b.
  for (CardCode c : CardsInPlay(a)) {
    if (a.cardTable.FaceFlag(c) != b.cardTable.FaceFlag(c)) {
      return ::testing::AssertionFailure() << "card " << c << " shows another face";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quillon::test
