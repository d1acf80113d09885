#pragma once
// Renders one of our own SVG sources at an exact size.
#include <QImage>
#include <QString>

namespace quillon::art {

// Throws ArtError "file:line: ..." when the file is missing or not valid SVG.
QImage RenderSvgFile(const QString& path, int width, int height);

}  // namespace quillon::art
