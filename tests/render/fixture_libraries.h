#pragma once
// A throw-away program folder and data folder with resource libraries built from pictures the
// test draws, so that every loader path can be tried on small, known images.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/render_doubles.h"

namespace quillon::testing {

class FixtureFolders {
 public:
  FixtureFolders();
  std::filesystem::path ProgramFolder() const;
  std::filesystem::path DataFolder() const;

  // Puts a picture (or any file) into a library: "SOL.RGF", "plus/soladd.rgf", ...; a later
  // file of the same name replaces the earlier one.
  void AddImage(const std::string& library, const std::string& name, const QImage& image);
  void AddFile(const std::string& library, const std::string& fileName, const QByteArray& bytes);
  // Packs every library that received something; false (with a test failure) when rcc fails.
  bool BuildLibraries();
  // Writes a file below the program or data folder, creating its folders.
  void WriteProgramFile(const std::string& relativePath, const QByteArray& bytes) const;
  void WriteDataFile(const std::string& relativePath, const QByteArray& bytes) const;

 private:
  QTemporaryDir root_;
  std::map<std::string, std::vector<std::string>> contents_;  // library -> file names
};

// One colour for everything, so that the picture a pixel came from can be told.
QImage FilledImage(int width, int height, QColor colour);
// A sheet of `rows` x 5 cards where every card's cells hold CellColour(tag, row, column).
QImage SheetImage(int cardWidth, int cardHeight, int rows, int tag);
QRgb CellColour(int tag, int row, int column);
QByteArray EncodedImage(const QImage& image, const char* format);

}  // namespace quillon::testing
