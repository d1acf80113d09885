#pragma once
// Look-ups in the list of games offered (TMainGame::GameCatalogue), by game number or name.
#include <string>
#include <string_view>

#include "core/main_game.h"

namespace quillon {

// Game numbers from this one on belong to no catalogue game.
inline constexpr int FirstNonCatalogueNumber = 8000;
inline constexpr int NonCatalogueTypeCode = 800;

// The game number of a plain catalogue line, -1 when its field is not a number.
int CatalogueLineNumber(std::string_view line);

// Position of the game in the catalogue; -1 when absent or 8000 and above.
int CatalogueIndex(const TMainGame& game, int gameNumber);
// The game's name without trailing blanks; empty when absent.
std::string GameName(const TMainGame& game, int gameNumber);
// Compared without regard to case or trailing blanks (a leading blank counts); -1 when absent.
int GameNumberOfName(const TMainGame& game, std::string_view name);
// The game's class in the choose-a-game dialog; -1 when absent, 800 for 8000 and above.
int GameTypeCode(const TMainGame& game, int gameNumber);
// The "new game" marker character of the game, blank when absent.
char GameNewMark(const TMainGame& game, int gameNumber);

// False for a game that needs a wide screen when the screen is narrower than 650 pixels; the
// refusal text, when asked for, is the message to show the player.
bool CanPlayOnScreen(const TMainGame& game, int gameNumber, int screenWidth,
                     std::string* refusal = nullptr);

}  // namespace quillon
