#include "tools/art/library_writer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/art/art_error.h"
#include "tools/art/backgrounds.h"
#include "tools/art/card_decks.h"
#include "tools/art/picture_makers.h"

namespace quillon::art {

namespace {

void WriteFile(const QString& path, const QByteArray& data) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
    throw ArtError(path.toStdString(), 0, "cannot write this file");
}

QByteArray ReadWave(const Manifest& manifest, const ManifestRow& row, const ArtSources& sources) {
  const QString path = sources.soundDir + "/" + row.name + ".wav";
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw ArtError(manifest.path.toStdString(), row.line,
                   "the sound " + row.name.toStdString() + " was not made: " + path.toStdString() +
                       " is missing");
  const QByteArray data = file.readAll();
  if (data.size() < 44 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE")
    throw ArtError(path.toStdString(), 0, "not a WAV file");
  return data;
}

QStringList ListLines(const QString& library) {
  if (library == "plus/c01.rgf") return CardSetListLines();
  if (library == "plus/d01.rgf") return DeckBackListLines();
  if (library == "plus/b01.rgf") return BackgroundListLines();
  return {};
}

// Every list line must name a resource of its library.
void CheckListLines(const Manifest& manifest, const QString& library, const QStringList& lines) {
  for (const QString& line : lines) {
    const QString name = line.section('=', 0, 0);
    bool found = false;
    for (const auto& row : manifest.RowsOf(library)) found = found || row.name == name;
    if (!found)
      throw ArtError(manifest.path.toStdString(), 0,
                     "the list of " + library.toStdString() + " names " + name.toStdString() +
                         ", which the manifest does not list");
  }
}

QByteArray ResourceCollection(const std::vector<ManifestRow>& rows, const QDir& stage) {
  QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
  for (const auto& row : rows) {
    const QString file = EntryFileName(row);
    qrc += "  <file alias=\"" + file.toUtf8() + "\">" + stage.absoluteFilePath(file).toUtf8() +
           "</file>\n";
  }
  qrc += "</qresource>\n</RCC>\n";
  return qrc;
}

}  // namespace

QByteArray EncodePng(const Picture& picture) {
  QImage image = picture.image;
  if (picture.hotSpot) {
    image.setText("HotSpotX", QString::number(picture.hotSpot->x()));
    image.setText("HotSpotY", QString::number(picture.hotSpot->y()));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image))
    throw std::runtime_error("PNG encoding failed: " + writer.errorString().toStdString());
  return bytes;
}

void WriteLibraryStage(const Manifest& manifest, const ArtSources& sources, const LibraryJob& job) {
  QDir stage(job.stageDir);
  if (stage.exists() && !stage.removeRecursively())
    throw ArtError(job.stageDir.toStdString(), 0, "cannot empty the staging folder");
  if (!QDir().mkpath(job.stageDir))
    throw ArtError(job.stageDir.toStdString(), 0, "cannot create the staging folder");
  const std::vector<ManifestRow> rows = manifest.RowsOf(job.library);
  if (rows.empty())
    throw ArtError(manifest.path.toStdString(), 0,
                   "no resource is listed for " + job.library.toStdString());

  // Pictures are independent: draw them on a few threads; the bytes do not depend on the order.
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    for (size_t i = next++; i < rows.size(); i = next++) {
      try {
        const ManifestRow& row = rows[i];
        const QByteArray data = row.kind == ResourceKind::Wave
                                    ? ReadWave(manifest, row, sources)
                                    : EncodePng(MakePicture(manifest, row, sources));
        WriteFile(stage.filePath(EntryFileName(row)), data);
      } catch (...) {
        std::lock_guard<std::mutex> lock(failureLock);
        if (!failure) failure = std::current_exception();
        next = rows.size();
      }
    }
  };
  std::vector<std::thread> workers;
  for (int t = 1; t < job.threads; ++t) workers.emplace_back(work);
  work();
  for (auto& worker : workers) worker.join();
  if (failure) std::rethrow_exception(failure);

  WriteFile(stage.filePath("library.qrc"), ResourceCollection(rows, stage));
  const QStringList lines = ListLines(job.library);
  CheckListLines(manifest, job.library, lines);
  if (!job.listFile.isEmpty()) {
    QDir().mkpath(QFileInfo(job.listFile).path());
    WriteFile(job.listFile, (lines.join("\n") + "\n").toUtf8());
  }
}

}  // namespace quillon::art
