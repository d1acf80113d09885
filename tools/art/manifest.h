#pragma once
// The art manifest: one row per resource, with the library it lives in, its kind and size.
#include <QString>
#include <vector>

namespace quillon::art {

enum class ResourceKind { Bitmap, Cursor, Wave };

struct ManifestRow {
  QString library;  // "SOL.RGF", "plus/soladd.rgf", ...
  QString name;     // the resource name, exactly as the program asks for it
  ResourceKind kind = ResourceKind::Bitmap;
  int width = 0;
  int height = 0;
  int line = 0;  // line in the manifest file, for error messages
};

struct Manifest {
  QString path;
  std::vector<ManifestRow> rows;

  std::vector<ManifestRow> RowsOf(const QString& library) const;
};

// The five libraries, in the order they are listed.
const std::vector<QString>& LibraryNames();

// Reads and checks the manifest; throws ArtError with the file and line of the first fault.
Manifest ReadManifest(const QString& path);

// The file name of a resource inside its bundle: "NAME.png" or "NAME.wav".
QString EntryFileName(const ManifestRow& row);

}  // namespace quillon::art
