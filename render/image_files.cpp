#include "render/image_files.h"

#include <QImageReader>
#include <filesystem>

namespace quillon {
namespace {

void ConfigureReader(QImageReader& reader) {
  // ".crs" is a bitmap under another name: trust the bytes, not the extension.
  reader.setDecideFormatFromContent(true);
}

}  // namespace

QSize ImageFileSize(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  ConfigureReader(reader);
  return reader.size();
}

QImage ReadImageFile(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  ConfigureReader(reader);
  return reader.read();
}

QImage LoadImageFile(const std::string& path, ErrorMessageSink& messages) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    std::string text = "Cannot find images file:";
    text += MessageLineBreak;
    text += path;
    text += MessageLineBreak;
    text += "Some program components cannot be shown correctly.";
    text += MessageLineBreak;
    text += "Copy the file into the directory that above is specified";
    text += MessageLineBreak;
    text += "or reinstall the program.";
    messages.ErrorMessage("Error", text);
    return {};
  }
  return ReadImageFile(path);
}

}  // namespace quillon
