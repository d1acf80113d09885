#pragma once
// The codes the engine knows for each coded parameter, read from known_codes.txt.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/catalogue/diagnostics.h"

namespace quillon::catalogue {

struct CodeEntry {
  std::string label;  // as written: "7", "51..63" or "other"
  int low = 0;
  int high = 0;
  bool other = false;  // every value no other entry of the area lists
  std::string meaning;
};

struct CodeArea {
  std::string name;
  std::vector<int> parameters;
  std::vector<CodeEntry> entries;

  // The narrowest entry that holds the value, else the area's "other" entry, else nothing.
  const CodeEntry* Match(int value) const;
};

struct KnownCodes {
  std::vector<CodeArea> areas;
};

KnownCodes ParseKnownCodes(const std::string& path, std::string_view text,
                           Diagnostics& diagnostics);
std::optional<KnownCodes> ReadKnownCodes(const std::filesystem::path& path,
                                         Diagnostics& diagnostics);

}  // namespace quillon::catalogue
