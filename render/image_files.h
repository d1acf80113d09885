#pragma once
// Pictures the player keeps in the data folder (custom card sets, backs, backgrounds): Windows
// bitmaps whatever their extension, or JPEG files, recognised by their content.
#include <QImage>
#include <QSize>
#include <string>

#include "render/error_message_sink.h"

namespace quillon {

// The picture's dimensions from its header, without decoding it; invalid when unreadable.
QSize ImageFileSize(const std::string& path);
// The decoded picture; null when the file is missing or cannot be decoded.
QImage ReadImageFile(const std::string& path);
// As ReadImageFile, but a file that is not there at the moment of loading is reported in the
// "Error" box that asks the player to copy the file back or reinstall.
QImage LoadImageFile(const std::string& path, ErrorMessageSink& messages);

}  // namespace quillon
