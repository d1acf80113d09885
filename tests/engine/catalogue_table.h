#pragma once
// A game of the built catalogue, loaded and laid out on a 1024 x 768 table at the standard
// card size, dealt for a deal number and ready for play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/table.h"
#include "deal/headless_game.h"
#include "engine/engine.h"

namespace quillon::test {

// The game numbers of the catalogue at QUILLON_GAMES_DAT.
std::vector<int> CatalogueGames();

class CatalogueTable : public HeadlessGame {
 public:
  // Loads the game of the built catalogue and lays the table out; false (with a test failure)
  // when it cannot.
  bool Load(int game);
};

// Every card in play, as a sorted list (empty slots left out).
std::vector<CardCode> CardsInPlay(const Table& table);
// The piles and the face of every card in play are those of the other table.
::testing::AssertionResult SamePosition(const Table& a, const Table& b);

}  // namespace quillon::test
