#pragma once
// Finds the maker of a manifest row's picture and builds it.
#include "tools/art/manifest.h"
#include "tools/art/picture.h"

namespace quillon::art {

// Throws ArtError at the manifest line when no maker draws the name or the picture comes out
// at another size than the manifest states.
Picture MakePicture(const Manifest& manifest, const ManifestRow& row, const ArtSources& sources);

}  // namespace quillon::art
