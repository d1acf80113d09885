#pragma once
// One catalogue source file read as "key = value" entries with their line numbers.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/catalogue/diagnostics.h"

namespace quillon::catalogue {

struct SourceEntry {
  std::string key;
  std::string value;
  int line = 0;
};

struct SourceFile {
  std::string path;
  std::vector<SourceEntry> entries;
};

// Blank lines and comments are dropped; a "#" that starts a line or follows a blank begins a
// comment. Lines that are not "key = value" are reported.
SourceFile ParseSource(const std::string& path, std::string_view text, Diagnostics& diagnostics);

// Nothing (and a report) when the file cannot be read.
std::optional<SourceFile> ReadSourceFile(const std::filesystem::path& path,
                                         Diagnostics& diagnostics);

}  // namespace quillon::catalogue
