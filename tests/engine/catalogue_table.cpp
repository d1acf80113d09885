#include "catalogue_table.h"

#include <algorithm>

#include "core/card_size.h"
#include "core/text.h"
#include "deal/new_deal.h"
#include "engine/scoring.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"
#include "games/layout.h"

namespace quillon::test {

namespace {
constexpr int TableWidth = 1024;
constexpr int TableHeight = 768;

void ForEachPile(const Table& table, const auto& visit) {
  const PileLists& p = table.piles;
  for (const PileList* list : {&p.StockList, &p.FoundationList, &p.TableauList, &p.ReserveList}) {
    for (const PileString& pile : *list) visit(pile);
  }
}
}  // namespace

std::vector<int> CatalogueGames() {
  Table catalogue;
  EXPECT_FALSE(ReadCatalogue(catalogue, QUILLON_GAMES_DAT).has_value());
  std::vector<int> games;
  for (const std::string& line : catalogue.mainGame.GameCatalogue) {
    games.push_back(CatalogueLineNumber(line));
  }
  return games;
}

CatalogueTable::CatalogueTable() {
  EXPECT_FALSE(ReadCatalogue(catalogue_, QUILLON_GAMES_DAT).has_value()) << QUILLON_GAMES_DAT;
}

bool CatalogueTable::Load(int game) {
  table = Table{};
  table.mainGame.GameCatalogue = catalogue_.mainGame.GameCatalogue;
  table.Write(pos::GameNumber, ZeroFilled(game, 4));
  table.Write(pos::GameName, GameName(table.mainGame, game));
  table.Write(pos::AutomaticFaceUp, "Y");
  table.Write(pos::ScoringCode, StandardScoringSystem);
  if (LoadGameParameters(table, QUILLON_GAMES_DAT).has_value()) {
    ADD_FAILURE() << "game " << game << " does not load";
    return false;
  }
  const CardSizeClass size = *FindCardSizeClass('B');
  table.Write(pos::CardSizeClass, std::string(1, size.letter));
  // The fan steps the window sets for the card size.
  table.mainGame.SetWord(word::FaceUpStepY, size.height * 5 / 24);
  table.mainGame.SetWord(word::FaceUpStepX, size.width / 4);
  table.mainGame.SetWord(word::FaceDownStepY, size.height / 16 + 1);
  table.mainGame.SetWord(word::FaceDownStepX, size.width / 12 + 1);
  LayoutArea area;
  area.width = TableWidth;
  area.bottom = TableHeight;
  area.windowHeight = TableHeight;
  area.screenHeight = TableHeight;
  ComputeLayout(table, area, size);
  return true;
}

void CatalogueTable::Deal(long long dealNumber) {
  table.Write(pos::DealNumber, ZeroFilled(dealNumber, 13));
  PrepareNewDeal(engine, DealChoice::SameNumber);
  engine.history.Clear();
  UpdateScore(engine);
}

std::vector<CardCode> CardsInPlay(const Table& table) {
  std::vector<CardCode> cards;
  ForEachPile(table, [&](const PileString& pile) {
    for (int i = 0; i < CardCount(pile); ++i) {
      if (CardAt(pile, i) != EmptySlot) cards.push_back(CardAt(pile, i));
    }
  });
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
  for (CardCode c : CardsInPlay(a)) {
    if (a.cardTable.FaceFlag(c) != b.cardTable.FaceFlag(c)) {
      return ::testing::AssertionFailure() << "card " << c << " shows another face";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quillon::test
