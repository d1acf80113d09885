#pragma once
// Pictures of the window around the table: toolbar buttons (plain and "2000_" styles, small
// and large, with disabled variants), status-bar pile pictures, suit symbols, the players'
// buttons, the choose-a-game tree and class pictures.
#include <optional>

#include "tools/art/manifest.h"
#include "tools/art/picture.h"

namespace quillon::art {

std::optional<Picture> MakeWindowIcon(const ManifestRow& row, const ArtSources& sources);

}  // namespace quillon::art
