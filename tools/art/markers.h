#pragma once
// Empty-pile markers "W<size><code>": card-sized outlines, transparent around, with the rank
// or symbol the pile waits for, light enough to read on the green table.
#include <optional>

#include "tools/art/manifest.h"
#include "tools/art/picture.h"

namespace quillon::art {

std::optional<Picture> MakeMarker(const ManifestRow& row, const ArtSources& sources);

}  // namespace quillon::art
