#pragma once
// The card backs of the customize dialog, drawn from our own SVG sources in data/art/backs.
#include <optional>

#include "tools/art/manifest.h"
#include "tools/art/picture.h"

namespace quillon::art {

// "D<size><nnn>" (for example "DB011", "DX011", "DL001") from data/art/backs/back<nnn>.svg,
// rendered directly at the resource's size.
std::optional<Picture> MakeCardBack(const ManifestRow& row, const ArtSources& sources);

}  // namespace quillon::art
