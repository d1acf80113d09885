#pragma once
// One resource library file, checked whole and then registered under its root for as long as
// the object lives. A damaged file is treated exactly as a missing one.
#include <QString>
#include <memory>

namespace quillon {

class CheckedResourceLibrary {
 public:
  // Checks the file and registers it under `mapRoot` ("/SOL"); nothing when the file is
  // missing, unreadable or damaged.
  static std::unique_ptr<CheckedResourceLibrary> Open(const QString& path, const QString& mapRoot);
  ~CheckedResourceLibrary();
  CheckedResourceLibrary(const CheckedResourceLibrary&) = delete;
  CheckedResourceLibrary& operator=(const CheckedResourceLibrary&) = delete;

 private:
  CheckedResourceLibrary(QString path, QString mapRoot);

  QString path_;
  QString mapRoot_;
};

// Whether the file holds a whole resource library (render/resource_library_check.h).
bool ResourceLibraryFileIsWhole(const QString& path);

}  // namespace quillon
