#pragma once
// The splash and about pictures, the program icon, the poker panel and the two pictures of
// the memory games' end window ("MEMORY_WON" green, "MEMORY_LOST" red).
#include <optional>

#include "tools/art/manifest.h"
#include "tools/art/picture.h"

namespace quillon::art {

std::optional<Picture> MakeShowcase(const ManifestRow& row, const ArtSources& sources);

}  // namespace quillon::art
