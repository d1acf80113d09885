#include "render/checked_resource_library.h"

#include <QFile>
#include <QResource>
#include <span>

#include "render/resource_library_check.h"

namespace quillon {

bool ResourceLibraryFileIsWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) return false;
  const uchar* data = file.map(0, file.size());
  if (data == nullptr) return false;
  const bool whole = ResourceLibraryIsWhole(
      std::span<const unsigned char>(data, static_cast<std::size_t>(file.size())));
  file.unmap(const_cast<uchar*>(data));
  return whole;
}

std::unique_ptr<CheckedResourceLibrary> CheckedResourceLibrary::Open(const QString& path,
                                                                     const QString& mapRoot) {
  // Qt maps the file itself and keeps the mapping while any of its resources is in use (a
  // sound still loading, say), so the library is registered by its path once checked.
  if (!ResourceLibraryFileIsWhole(path) || !QResource::registerResource(path, mapRoot)) {
    return nullptr;
  }
  return std::unique_ptr<CheckedResourceLibrary>(new CheckedResourceLibrary(path, mapRoot));
}

CheckedResourceLibrary::CheckedResourceLibrary(QString path, QString mapRoot)
    : path_(std::move(path)), mapRoot_(std::move(mapRoot)) {}

CheckedResourceLibrary::~CheckedResourceLibrary() {
  QResource::unregisterResource(path_, mapRoot_);
}

}  // namespace quillon
