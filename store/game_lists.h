#pragma once
// The player's own lists of the choose-a-game dialog, kept in Cfg.dat: favourite games and the
// games played last, each one line of game numbers separated by commas.
#include <vector>

#include "store/profile_file.h"

namespace quillon {

inline constexpr int MaxRecentGames = 10;

enum class GameList { Favorites, Recents };

// The numbers stored, in order; anything that is not a game number is left out.
std::vector<int> ReadGameList(const ProfileFile& profile, GameList list);
bool WriteGameList(ProfileFile& profile, GameList list, const std::vector<int>& games);

// The favourites with `game` added at the end (once).
std::vector<int> WithFavorite(std::vector<int> favorites, int game);
std::vector<int> WithoutGame(std::vector<int> games, int game);
// The recents with `game` first, each game once, at most ten.
std::vector<int> WithRecent(std::vector<int> recents, int game);

}  // namespace quillon
