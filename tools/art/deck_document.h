#pragma once
// Reads an installed SVG card deck into memory, ready for the SVG renderer.
#include <QByteArray>
#include <QString>

namespace quillon::art {

// The deck's SVG text (unpacked from .svgz). Pictures embedded in the deck are re-encoded as
// 32-bit PNG: Qt's drawing of palette pictures reads the unset padding at the end of their
// rows, which would make the same card come out differently from one build to the next.
QByteArray ReadDeckDocument(const QString& path);

}  // namespace quillon::art
