#pragma once
// Which known codes the catalogue's games use, area by area.
#include <string>
#include <vector>

#include "tools/catalogue/game_definition.h"
#include "tools/catalogue/known_codes.h"

namespace quillon::catalogue {

// One block per area: "<area>: U of N codes used", then the used and the unused codes.
std::string CoverageReport(const KnownCodes& codes, const std::vector<GameDefinition>& games);

}  // namespace quillon::catalogue
