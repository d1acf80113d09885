#pragma once
// Contact sheets: every picture of each built library laid out on one page, for review by eye.
#include <QString>

#include "tools/art/manifest.h"

namespace quillon::art {

// Opens the libraries under binDir and writes one PNG per library into outDir.
void WriteContactSheets(const Manifest& manifest, const QString& binDir, const QString& outDir);

}  // namespace quillon::art
