#include "tests/render/fixture_libraries.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <algorithm>
#include <fstream>

namespace quillon::testing {

FixtureFolders::FixtureFolders() {
  std::filesystem::create_directories(ProgramFolder() / "plus");
  std::filesystem::create_directories(DataFolder());
}

std::filesystem::path FixtureFolders::ProgramFolder() const {
  return std::filesystem::path(root_.path().toStdString()) / "program";
}

std::filesystem::path FixtureFolders::DataFolder() const {
  return std::filesystem::path(root_.path().toStdString()) / "data";
}

void FixtureFolders::AddFile(const std::string& library, const std::string& fileName,
                             const QByteArray& bytes) {
  // One source folder per library keeps equal names of two libraries apart.
  const auto source =
      std::filesystem::path(root_.path().toStdString()) / "sources" / (library + ".d") / fileName;
  std::filesystem::create_directories(source.parent_path());
  std::ofstream(source, std::ios::binary).write(bytes.constData(), bytes.size());
  auto& files = contents_[library];
  if (std::find(files.begin(), files.end(), fileName) == files.end()) files.push_back(fileName);
}

void FixtureFolders::AddImage(const std::string& library, const std::string& name,
                              const QImage& image) {
  AddFile(library, name + ".png", EncodedImage(image, "PNG"));
}

bool FixtureFolders::BuildLibraries() {
  for (const auto& [library, files] : contents_) {
    const auto sources =
        std::filesystem::path(root_.path().toStdString()) / "sources" / (library + ".d");
    std::string qrc = "<RCC><qresource prefix=\"/\">";
    for (const std::string& file : files) {
      qrc += "<file alias=\"" + file + "\">" + (sources / file).string() + "</file>";
    }
    qrc += "</qresource></RCC>";
    const auto qrcPath = sources / "library.qrc";
    std::ofstream(qrcPath) << qrc;
    QProcess rcc;
    rcc.start(QUILLON_RCC, {"--binary", "--no-compress", "-o",
                            QString::fromStdString((ProgramFolder() / library).string()),
                            QString::fromStdString(qrcPath.string())});
    if (!rcc.waitForFinished(60000) || rcc.exitCode() != 0) {
      ADD_FAILURE() << "rcc failed for " << library << ": "
                    << rcc.readAllStandardError().toStdString();
      return false;
    }
  }
  return true;
}

void FixtureFolders::WriteProgramFile(const std::string& relativePath,
                                      const QByteArray& bytes) const {
  const auto path = ProgramFolder() / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

void FixtureFolders::WriteDataFile(const std::string& relativePath, const QByteArray& bytes) const {
  const auto path = DataFolder() / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

QImage FilledImage(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

QRgb CellColour(int tag, int row, int column) { return qRgb(20 + 9 * row, 40 + 40 * column, tag); }

QImage SheetImage(int cardWidth, int cardHeight, int rows, int tag) {
  QImage sheet(cardWidth * 5, cardHeight * rows, QImage::Format_RGB32);
  QPainter painter(&sheet);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < 5; ++column) {
      painter.fillRect(column * cardWidth, row * cardHeight, cardWidth, cardHeight,
                       QColor::fromRgb(CellColour(tag, row, column)));
    }
  }
  return sheet;
}

QByteArray EncodedImage(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Fast, uncompressed PNG: the fixtures are thrown away after the test.
  image.save(&buffer, format, std::string_view(format) == "PNG" ? 100 : -1);
  return bytes;
}

}  // namespace quillon::testing
