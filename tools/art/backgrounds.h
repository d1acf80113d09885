#pragma once
// Table backgrounds: seamless tiles "B<nnn>" below 500, screen-sized pictures from 500 up, and
// the add-on pictures of plus/b01.rgf; all generated here from fixed seeds.
#include <QStringList>
#include <optional>

#include "tools/art/manifest.h"
#include "tools/art/picture.h"

namespace quillon::art {

std::optional<Picture> MakeBackground(const ManifestRow& row, const ArtSources& sources);

// Lines "<resource>=<display name>" of plus/b01.dat.
QStringList BackgroundListLines();

}  // namespace quillon::art
