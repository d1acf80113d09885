#include "tools/art/manifest.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include "tools/art/art_error.h"

namespace quillon::art {

namespace {

const char* const kHeader = "library\tname\tkind\twidth\theight";

ResourceKind ParseKind(const QString& text, const QString& file, int line) {
  if (text == "bitmap") return ResourceKind::Bitmap;
  if (text == "cursor") return ResourceKind::Cursor;
  if (text == "wave") return ResourceKind::Wave;
  throw ArtError(file.toStdString(), line,
                 "kind must be bitmap, cursor or wave, not \"" + text.toStdString() + "\"");
}

int ParseSize(const QString& text, const QString& what, const QString& file, int line) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < 0 || value > 4096)
    throw ArtError(file.toStdString(), line,
                   what.toStdString() + " must be a whole number of pixels from 0 to 4096, not \"" +
                       text.toStdString() + "\"");
  return value;
}

void CheckSize(const ManifestRow& row, const QString& file) {
  const bool isWave = row.kind == ResourceKind::Wave;
  if (isWave && (row.width != 0 || row.height != 0))
    throw ArtError(file.toStdString(), row.line, "a wave has width and height 0");
  if (!isWave && (row.width == 0 || row.height == 0))
    throw ArtError(file.toStdString(), row.line, "a picture needs a width and height above 0");
}

}  // namespace

const std::vector<QString>& LibraryNames() {
  static const std::vector<QString> names = {"SOL.RGF", "plus/soladd.rgf", "plus/c01.rgf",
                                             "plus/d01.rgf", "plus/b01.rgf"};
  return names;
}

std::vector<ManifestRow> Manifest::RowsOf(const QString& library) const {
  std::vector<ManifestRow> result;
  for (const auto& row : rows)
    if (row.library == library) result.push_back(row);
  return result;
}

Manifest ReadManifest(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw ArtError(path.toStdString(), 0, "cannot open the art manifest");
  Manifest manifest;
  manifest.path = path;
  QTextStream in(&file);
  static const QRegularExpression validName("^[A-Za-z0-9_]+$");
  QSet<QString> seen;
  int line = 0;
  while (!in.atEnd()) {
    const QString text = in.readLine();
    ++line;
    if (line == 1) {
      if (text != kHeader)
        throw ArtError(path.toStdString(), line,
                       std::string("the first line must be the header \"") + kHeader + "\"");
      continue;
    }
    if (text.trimmed().isEmpty()) continue;
    const QStringList fields = text.split('\t');
    if (fields.size() != 5)
      throw ArtError(path.toStdString(), line,
                     "expected 5 tab-separated fields, found " + std::to_string(fields.size()));
    ManifestRow row;
    row.line = line;
    row.library = fields[0];
    row.name = fields[1];
    if (std::find(LibraryNames().begin(), LibraryNames().end(), row.library) ==
        LibraryNames().end())
      throw ArtError(path.toStdString(), line,
                     "unknown library \"" + row.library.toStdString() + "\"");
    if (!validName.match(row.name).hasMatch())
      throw ArtError(path.toStdString(), line,
                     "a resource name holds only letters, digits and \"_\": \"" +
                         row.name.toStdString() + "\"");
    if (seen.contains(row.name))
      throw ArtError(path.toStdString(), line,
                     "\"" + row.name.toStdString() + "\" is listed twice");
    seen.insert(row.name);
    row.kind = ParseKind(fields[2], path, line);
    row.width = ParseSize(fields[3], "width", path, line);
    row.height = ParseSize(fields[4], "height", path, line);
    CheckSize(row, path);
    manifest.rows.push_back(row);
  }
  if (line == 0) throw ArtError(path.toStdString(), 1, "the art manifest is empty");
  return manifest;
}

QString EntryFileName(const ManifestRow& row) {
  return row.name + (row.kind == ResourceKind::Wave ? ".wav" : ".png");
}

}  // namespace quillon::art
