#include "store/game_lists.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "core/text.h"

namespace quillon {

namespace {
constexpr std::string_view ListKey = "Games";
constexpr int HighestGameNumber = 9999;

std::string_view SectionOf(GameList list) {
  return list == GameList::Favorites ? "Favorites" : "Recents";
}
}  // namespace

std::vector<int> ReadGameList(const ProfileFile& profile, GameList list) {
  std::vector<int> games;
  std::istringstream text(profile.ReadString(SectionOf(list), ListKey, ""));
  std::string item;
  while (std::getline(text, item, ',')) {
    long long number = 0;
    if (!ParseInteger(TrimLeftBlanks(TrimRightBlanks(item)), number) || number < 0 ||
        number > HighestGameNumber) {
      continue;
    }
    if (std::find(games.begin(), games.end(), number) == games.end())
      games.push_back(static_cast<int>(number));
  }
  return games;
}

bool WriteGameList(ProfileFile& profile, GameList list, const std::vector<int>& games) {
  std::string text;
  for (int game : games) text += (text.empty() ? "" : ",") + std::to_string(game);
  return profile.WriteString(SectionOf(list), ListKey, text);
}

std::vector<int> WithFavorite(std::vector<int> favorites, int game) {
  if (std::find(favorites.begin(), favorites.end(), game) == favorites.end())
    favorites.push_back(game);
  return favorites;
}

std::vector<int> WithoutGame(std::vector<int> games, int game) {
  games.erase(std::remove(games.begin(), games.end(), game), games.end());
  return games;
}

std::vector<int> WithRecent(std::vector<int> recents, int game) {
  recents = WithoutGame(std::move(recents), game);
  recents.insert(recents.begin(), game);
  if (recents.size() > static_cast<std::size_t>(MaxRecentGames)) recents.resize(MaxRecentGames);
  return recents;
}

}  // namespace quillon
