#pragma once
// Checks of one resolved game: required fields, pile counts, known codes and the deal.
#include <string>

#include "tools/catalogue/diagnostics.h"
#include "tools/catalogue/game_definition.h"
#include "tools/catalogue/known_codes.h"

namespace quillon::catalogue {

// "'special_game'", "value 3 of 'tableau.rule'" or "'p12'": how a message names a parameter.
std::string ParameterLabel(int parameter);

// True for an entry of a per-pile parameter that belongs to a pile the game does not have.
bool InUnusedPile(const GameDefinition& game, int parameter);

void CheckGame(const GameDefinition& game, const KnownCodes& codes, Diagnostics& diagnostics);

}  // namespace quillon::catalogue
