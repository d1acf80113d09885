#include "render/resource_libraries.h"

#include <QResource>

#include "render/checked_resource_library.h"

namespace quillon {
namespace {

struct LibraryFile {
  std::string_view relativePath;
  std::string_view mapRoot;
};

constexpr std::array<LibraryFile, 5> Files{{
    {"SOL.RGF", "/SOL"},
    {"plus/soladd.rgf", "/soladd"},
    {"plus/c01.rgf", "/c01"},
    {"plus/d01.rgf", "/d01"},
    {"plus/b01.rgf", "/b01"},
}};

const LibraryFile& FileOf(Library library) { return Files.at(static_cast<std::size_t>(library)); }

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ResourceLibraries::ResourceLibraries(std::filesystem::path programFolder)
    : programFolder_(std::move(programFolder)) {}

ResourceLibraries::~ResourceLibraries() = default;

bool ResourceLibraries::OpenMainLibrary(MessageSink& messages) {
  if (Open(Library::Main)) return true;
  messages.InfoMessage("Can't find/load " + LibraryPath(Library::Main));
  return false;
}

bool ResourceLibraries::Open(Library library) {
  auto& open = open_.at(static_cast<std::size_t>(library));
  if (!open) {
    open = CheckedResourceLibrary::Open(QString::fromStdString(LibraryPath(library)),
                                        Text(FileOf(library).mapRoot));
  }
  return open != nullptr;
}

bool ResourceLibraries::IsOpen(Library library) const {
  return open_.at(static_cast<std::size_t>(library)) != nullptr;
}

std::string ResourceLibraries::LibraryPath(Library library) const {
  // Messages show the full path, even for a program folder given relative to the current one.
  std::error_code error;
  auto path =
      std::filesystem::absolute(programFolder_ / std::string(FileOf(library).relativePath), error);
  if (error) path = programFolder_ / std::string(FileOf(library).relativePath);
  return path.lexically_normal().string();
}

QString ResourceLibraries::ResourcePath(Library library, std::string_view fileName) {
  return ":" + Text(FileOf(library).mapRoot) + "/" + Text(fileName);
}

}  // namespace quillon
