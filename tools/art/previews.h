#pragma once
// Pieces of the game previews in the choose-a-game dialog: pile stacks and fans of mini cards,
// transparent colour magenta.
#include <optional>

#include "tools/art/manifest.h"
#include "tools/art/picture.h"

namespace quillon::art {

std::optional<Picture> MakePreviewPiece(const ManifestRow& row, const ArtSources& sources);

}  // namespace quillon::art
