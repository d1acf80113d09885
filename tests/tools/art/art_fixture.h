#pragma once
// Opens the built libraries for the tests.
#include <QFileInfo>
#include <QImage>
#include <QResource>
#include <QString>
#include <ostream>

#include "tools/art/manifest.h"

namespace quillon::art {

inline const Manifest& TheManifest() {
  static const Manifest manifest = ReadManifest(QString(QUILLON_TEST_ART_DIR) + "/manifest.tsv");
  return manifest;
}

inline QString LibraryPath(const QString& library) {
  return QString(QUILLON_TEST_OUTPUT_DIR) + "/" + library;
}

// The resource root a library is opened under, e.g. ":/lib/c01/".
inline QString LibraryRoot(const QString& library) {
  return "/lib/" + QFileInfo(library).completeBaseName() + "/";
}

// Registers every library once for the whole test program; false when one cannot be opened.
inline bool OpenLibraries() {
  static const bool opened = [] {
    bool all = true;
    for (const QString& library : LibraryNames())
      all = QResource::registerResource(LibraryPath(library), LibraryRoot(library)) && all;
    return all;
  }();
  return opened;
}

inline QImage LoadPicture(const ManifestRow& row) {
  return QImage(":" + LibraryRoot(row.library) + row.name + ".png");
}

}  // namespace quillon::art

// Test names show libraries by name rather than as bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
QT_END_NAMESPACE
