#pragma once
// Writes the files of one library into a staging folder, with the resource collection file
// that rcc turns into the binary bundle, and the library's list file when it has one.
#include <QString>

#include "tools/art/manifest.h"
#include "tools/art/picture.h"

namespace quillon::art {

struct LibraryJob {
  QString library;   // "SOL.RGF", "plus/c01.rgf", ...
  QString stageDir;  // emptied, then filled with the entries and "library.qrc"
  QString listFile;  // where the add-on list goes (plus/c01.dat ...); empty for none
  int threads = 1;
};

void WriteLibraryStage(const Manifest& manifest, const ArtSources& sources, const LibraryJob& job);

// Fixed settings, so that the same picture always gives the same bytes.
QByteArray EncodePng(const Picture& picture);

}  // namespace quillon::art
