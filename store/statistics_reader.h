#pragma once
// Reading the statistics for display. Lines that cannot be read count as nothing recorded;
// reading never changes a file.
#include <filesystem>
#include <string>
#include <vector>

#include "store/statistics_layout.h"

namespace quillon {

struct PlayedGame {
  int game = 0;
  GameCounters counters;
};

// The player's counters of one game; zeros when none are recorded.
GameCounters ReadGameCounters(const std::filesystem::path& dataFolder, int game,
                              const std::string& player);
// Every game the player has counters for, in the file's order.
std::vector<PlayedGame> ReadPlayedGames(const std::filesystem::path& dataFolder,
                                        const std::string& player);
// The game's best scores, best first.
std::vector<ScoreEntry> ReadHiScores(const std::filesystem::path& dataFolder, int game);

}  // namespace quillon
