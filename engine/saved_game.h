#pragma once
// The game in progress kept in a file of the data folder when the program closes, and put back
// exactly at the next start: the piles and every card's face, the engine's state words, flags and
// counters, the score and deal number, the game's parameters as it changed them, the clock, and
// the move history with its redo steps and bookmark.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace quillon {

inline constexpr std::string_view SavedGameFile = "Game_in_progress.dat";

// The text of the file for the engine's game.
std::string SavedGameText(const Engine& engine, long long seconds);
// Writes it through a temporary file renamed over the old one; false when that failed.
bool SaveGame(const Engine& engine, long long seconds, const std::filesystem::path& file);

// What a saved game holds before it is put on the table: its game number first (so that the game
// can be loaded), then everything else. Nothing, with the reason, when the text is not a whole
// saved game.
struct ParsedSavedGame;
class SavedGameReader {
 public:
  explicit SavedGameReader(const std::string& text);
  ~SavedGameReader();
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  int Game() const;
  long long Seconds() const;
  // Puts the game on the table of `engine`, whose game is loaded from the catalogue; false (with
  // Error()) when the saved game does not belong to that game as the catalogue defines it.
  bool Restore(Engine& engine);

 private:
  std::unique_ptr<ParsedSavedGame> parsed_;
  std::string error_;
};

}  // namespace quillon
