#pragma once
// The resource libraries beside the program: SOL.RGF, opened at start-up and kept for the whole
// run, and the add-on libraries of the "plus" folder, opened the first time they are needed and
// kept open afterwards. Each is a Qt binary resource bundle mapped under its own root, so that
// equal names in two libraries never collide.
#include <QString>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/message_sink.h"
#include "render/checked_resource_library.h"

namespace quillon {

enum class Library { Main, AddOn, CardSets, Decks, Backgrounds };

class ResourceLibraries {
 public:
  explicit ResourceLibraries(std::filesystem::path programFolder);
  ~ResourceLibraries();
  ResourceLibraries(const ResourceLibraries&) = delete;
  ResourceLibraries& operator=(const ResourceLibraries&) = delete;

  // Opens SOL.RGF; when it cannot be opened (missing, unreadable or damaged), shows "Can't
  // find/load " + its path and returns false (the program then ends).
  bool OpenMainLibrary(MessageSink& messages);
  // Opens the library if it is not open yet; false when the file is missing, unreadable or
  // damaged.
  bool Open(Library library);
  bool IsOpen(Library library) const;

  // The library file: "<program folder>/SOL.RGF", "<program folder>/plus/soladd.rgf", ...
  std::string LibraryPath(Library library) const;
  // Where a file of an open library is found: ":/SOL/NAME.png" and the like.
  static QString ResourcePath(Library library, std::string_view fileName);
  const std::filesystem::path& ProgramFolder() const { return programFolder_; }

 private:
  std::filesystem::path programFolder_;
  std::array<std::unique_ptr<CheckedResourceLibrary>, 5> open_;
};

}  // namespace quillon
