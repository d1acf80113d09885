#pragma once
// Drag shadows ("SHADOW_<size>1/2", transparent colour white) and the edges of thick piles
// ("3D_BORDER_<size>1/2", transparent colour pure blue).
#include <optional>

#include "tools/art/manifest.h"
#include "tools/art/picture.h"

namespace quillon::art {

std::optional<Picture> MakeTableChrome(const ManifestRow& row, const ArtSources& sources);

}  // namespace quillon::art
