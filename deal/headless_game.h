#pragma once
// A game of the catalogue on a table without a window, as the scriptable player, the deal
// dumper and the engine's tests set it up.
#include <optional>
#include <string>

#include "core/table.h"
#include "engine/engine.h"

namespace quillon {

// Reads the catalogue into the table and loads game `game`: its number, its name and its
// parameters. The error text when that fails.
std::optional<std::string> LoadCatalogueGame(Table& table, const std::string& catalogue, int game);

// The game with the options of a first start, laid out on a 1024 x 768 table at the standard
// card size, and the headless view.
class HeadlessGame {
 public:
  HeadlessGame() = default;
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Loads and lays out the game; the error text when that fails.
  std::optional<std::string> Load(const std::string& catalogue, int game);
  // Deals the number afresh: the history starts empty, the score is the game's starting score,
  // and the deal counts as shown, as the window marks it once drawn.
  void Deal(long long number);

  Table table;
  HeadlessTableView view;
  Engine engine{table, view};
};

}  // namespace quillon
