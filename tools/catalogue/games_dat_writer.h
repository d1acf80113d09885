#pragma once
// Writes GAMES.DAT from compiled games.
#include <string>
#include <vector>

#include "tools/catalogue/game_definition.h"

namespace quillon::catalogue {

// The plain catalogue line of a game (before scrambling).
std::string CatalogueLineOf(const GameDefinition& game);

// The whole file, CR LF lines; `games` must be ordered by game number. Games that are not
// available are listed in the catalogue but get no parameter column.
std::string WriteGamesDat(const std::vector<GameDefinition>& games);

}  // namespace quillon::catalogue
