// Every game of the catalogue, played at random through the engine: drops of random cards and
// runs on random piles, stock clicks, undo and redo. Nothing is ever lost or doubled, refused
// attempts change nothing, and undo leads back to the deal exactly.
#include <random>

#include "catalogue_table.h"
#include "engine/carried_cards.h"
#include "engine/drop_card.h"
#include "engine/history_commands.h"
#include "engine/saved_game.h"
#include "engine/stock_rules.h"

namespace quillon::test {
namespace {

constexpr int DealsPerGame = 3;
constexpr int ActionsPerDeal = 1000;

class RandomPlayer {
 public:
  RandomPlayer(CatalogueTable& game, unsigned seed) : g_(game), random_(seed) {}

  // One random action; false when the engine refused it.
  bool Act() {
    switch (Below(10)) {
      case 0: return Click();
      case 1: return Undo(g_.engine);
      case 2: return Redo(g_.engine);
      default: return Drop();
    }
  }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  bool Click() {
    StockRules stock(g_.engine);
    const int steps = g_.engine.history.Steps();
    stock.StockClick();
    stock.StockRelease();
    return g_.engine.history.Steps() != steps;
  }

  // A random pile of the game (waste included) and a random card of it.
  PileRef RandomPile() {
    const Table& t = g_.table;
    const int f = t.Param(gp::Foundations), c = t.Param(gp::TableauColumns),
              r = t.Param(gp::Reserves);
    const int k = Below(f + c + r + 2);
    if (k < f) return {PileGroup::Foundation, k};
    if (k < f + c) return {PileGroup::Tableau, k - f};
    if (k < f + c + r) return {PileGroup::Reserve, k - f - c};
    return {PileGroup::Stock, k == f + c + r ? WasteIndex : StockIndex};
  }

  // Of the stock group only the waste takes drops.
  static PileRef CandidateOf(PileRef to) { return to.group == PileGroup::Stock ? TheWaste : to; }

  // A random card or run dropped on one random pile, or (every other time) offered to random
  // piles until one takes it, as a player trying piles one after the other.
  bool Drop() {
    const PileRef from = RandomPile();
    const PileString& pile = g_.table.piles.Pile(from);
    if (pile.empty()) return false;
    const CardCode card = CardAt(pile, Below(CardCount(pile)));
    const bool single = Below(2) == 0;
    const int tries = Below(2) == 0 ? 1 : 12;
    DropResolver drop(g_.engine);
    for (int k = 0; k < tries; ++k) {
      const PileRef target = CandidateOf(RandomPile());
      CarryCards(g_.engine, card, single);
      const bool moved = drop.DropOnPile(card, target, false);
      EndCarry(g_.engine);
      if (moved) return true;
    }
    return false;
  }

  CatalogueTable& g_;
  std::mt19937 random_;
};

// Cards that lie on a foundation or a waste always show their face.
::testing::AssertionResult OpenPilesFaceUp(const Table& table) {
  auto check = [&](const PileString& pile) {
    for (int i = 0; i < CardCount(pile); ++i) {
      const CardCode c = CardAt(pile, i);
      if (c != EmptySlot && !table.cardTable.IsFaceUp(c)) return false;
    }
    return true;
  };
  for (const PileString& pile : table.piles.FoundationList) {
    if (!check(pile)) return ::testing::AssertionFailure() << "face-down card on a foundation";
  }
  if (!check(table.piles.StockList[WasteIndex]) ||
      !check(table.piles.StockList[SecondWasteIndex])) {
    return ::testing::AssertionFailure() << "face-down card on a waste";
  }
  return ::testing::AssertionSuccess();
}

TEST(CataloguePlay, RandomPlayKeepsEveryCardAndUndoesToTheDeal) {
  CatalogueTable game;
  const std::vector<int> games = CatalogueGames();
  ASSERT_FALSE(games.empty());
  for (int number : games) {
    ASSERT_TRUE(game.Load(number));
    int moves = 0;
    for (int deal = 1; deal <= DealsPerGame; ++deal) {
      SCOPED_TRACE(::testing::Message() << "game " << number << " deal " << deal);
      game.Deal(deal * 7919LL);
      const Table dealt = game.table;
      const std::vector<CardCode> cards = CardsInPlay(dealt);
      RandomPlayer player(game, static_cast<unsigned>(number * 100 + deal));

      for (int k = 0; k < ActionsPerDeal && game.table.stateFlags.IsSet(GameInProgress); ++k) {
        const Table before = game.table;
        const int steps = game.engine.history.Steps();
        if (player.Act()) {
          ++moves;
        } else {
          ASSERT_TRUE(SamePosition(game.table, before)) << "a refused action changed the table";
          ASSERT_EQ(game.engine.history.Steps(), steps) << "a refused action left a step";
        }
        ASSERT_EQ(CardsInPlay(game.table), cards) << "after action " << k;
        ASSERT_TRUE(OpenPilesFaceUp(game.table)) << "after action " << k;
      }
      if (!game.table.stateFlags.IsSet(GameInProgress)) continue;  // won by chance
      while (Redo(game.engine)) {
      }
      const Table last = game.table;
      const int steps = game.engine.history.Steps();
      while (Undo(game.engine)) {
      }
      ASSERT_TRUE(SamePosition(game.table, dealt)) << "undo back to the deal";
      EXPECT_EQ(game.table.mainGame.Word(word::CurrentPass), 1);
      int redone = 0;
      while (Redo(game.engine)) ++redone;
      EXPECT_EQ(redone, steps);
      ASSERT_TRUE(SamePosition(game.table, last)) << "redo forward to the last move";
    }
    EXPECT_GT(moves, 0) << "game " << number << ": random play found no legal action";
  }
}

}  // namespace
}  // namespace quillon::test

namespace quillon::test {
namespace {

// A game saved in the middle of random play comes back equal on a fresh table of the same game,
// and its history still undoes to the deal; damaged saved games are refused, never half used.
TEST(CataloguePlay, ASavedGameComesBackExactlyAndUndoesToTheDeal) {
  CatalogueTable game;
  int checked = 0;
  for (int number : CatalogueGames()) {
    SCOPED_TRACE(::testing::Message() << "game " << number);
    ASSERT_TRUE(game.Load(number));
    game.Deal(4242);
    const Table dealt = game.table;
    RandomPlayer player(game, static_cast<unsigned>(number));
    for (int k = 0; k < 300 && game.table.stateFlags.IsSet(GameInProgress); ++k) player.Act();
    if (!game.table.stateFlags.IsSet(GameInProgress)) continue;
    Undo(game.engine);  // something to redo
    game.engine.history.InsertBookmark();
    const std::string saved = SavedGameText(game.engine, 754);

    CatalogueTable restored;
    ASSERT_TRUE(restored.Load(number));
    SavedGameReader reader(saved);
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    EXPECT_EQ(reader.Game(), number);
    EXPECT_EQ(reader.Seconds(), 754);
    ASSERT_TRUE(reader.Restore(restored.engine)) << reader.Error();
    EXPECT_EQ(SavedGameText(restored.engine, 754), saved);
    ASSERT_TRUE(SamePosition(restored.table, game.table));
    EXPECT_EQ(restored.engine.history.RedoSteps(), game.engine.history.RedoSteps());
    while (Undo(restored.engine)) {
    }
    ASSERT_TRUE(SamePosition(restored.table, dealt)) << "undo back to the deal";
    ++checked;
  }
  EXPECT_GT(checked, static_cast<int>(CatalogueGames().size()) / 2);
}

TEST(CataloguePlay, ADamagedSavedGameIsRefusedWithItsReason) {
  CatalogueTable game;
  const int number = CatalogueGames().front();
  ASSERT_TRUE(game.Load(number));
  game.Deal(99);
  game.engine.history.RecordStep(game.table);
  const std::string saved = SavedGameText(game.engine, 10);
  const std::string pile = "\ntableau ";
  const std::size_t tableau = saved.find(pile) + pile.size();
  const struct {
    const char* what;
    std::string text;
  } damaged[] = {
      {"empty", ""},
      {"cut short", saved.substr(0, saved.size() / 2)},
      {"garbage", std::string("\x00\xff\x13garbage\n", 11)},
      {"a card that does not exist", saved.substr(0, tableau) + "999" + saved.substr(tableau)},
      {"a pile cut in a card", saved.substr(0, tableau) + "1" + saved.substr(tableau)},
      {"a line twice", saved.substr(0, saved.size() - 4) + "seconds 5\nend\n"},
      {"history that is not whole steps",
       [&] {
         std::string text = saved;
         const std::size_t at = text.find("main.stock ") + 11;
         return text.insert(at, "0011 ");
       }()},
  };
  for (const auto& d : damaged) {
    SavedGameReader reader(d.text);
    bool restored = reader.Ok() && reader.Restore(game.engine);
    EXPECT_FALSE(restored) << d.what;
    EXPECT_FALSE(reader.Error().empty()) << d.what;
  }
  // A game that the catalogue now defines otherwise is refused.
  std::string other = saved;
  const std::size_t backup = other.find("\nbackup ") + 8;
  other.replace(backup, 1, other[backup] == '9' ? "8" : "9");
  SavedGameReader reader(other);
  ASSERT_TRUE(reader.Ok()) << reader.Error();
  EXPECT_FALSE(reader.Restore(game.engine));
  EXPECT_EQ(reader.Error(), "the catalogue defines its game differently now");
}

}  // namespace
}  // namespace quillon::test
