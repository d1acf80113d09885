#pragma once
// From source files to the checked, ordered list of games.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/catalogue/diagnostics.h"
#include "tools/catalogue/game_definition.h"
#include "tools/catalogue/known_codes.h"

namespace quillon::catalogue {

// Command-line inputs: .game files as given, folders as their .game files in name order.
std::vector<std::filesystem::path> ExpandInputs(const std::vector<std::string>& inputs,
                                                Diagnostics& diagnostics);

// Every game resolved and checked, ordered by game number; faults go to `diagnostics`.
std::vector<GameDefinition> CompileCatalogue(const std::vector<std::filesystem::path>& files,
                                             const KnownCodes& codes, Diagnostics& diagnostics);

}  // namespace quillon::catalogue
