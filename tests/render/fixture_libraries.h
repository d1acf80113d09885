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

#include "render/error_message_sink.h"
#include "render/preference_store.h"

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

class RecordingErrorSink : public ErrorMessageSink {
 public:
  void InfoMessage(const std::string& text) override { messages.push_back(text); }
  void ErrorMessage(const std::string& title, const std::string& text) override {
    errors.push_back(title + "|" + text);
  }
  std::vector<std::string> messages;
  std::vector<std::string> errors;
};

class MemoryPreferences : public PreferenceStore {
 public:
  std::string ReadPreference(std::string_view key) const override {
    const auto it = values.find(std::string(key));
    return it == values.end() ? std::string() : it->second;
  }
  void WritePreference(std::string_view key, std::string_view value) override {
    values[std::string(key)] = std::string(value);
  }
  std::map<std::string, std::string> values;
};

}  // namespace quillon::testing
