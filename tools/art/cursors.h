#pragma once
// The twelve table cursors: arrows and hands, in a light ("A") and a dark ("B") style.
#include <optional>

#include "tools/art/manifest.h"
#include "tools/art/picture.h"

namespace quillon::art {

std::optional<Picture> MakeCursor(const ManifestRow& row, const ArtSources& sources);

}  // namespace quillon::art
