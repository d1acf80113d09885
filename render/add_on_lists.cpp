#include "render/add_on_lists.h"

#include <fstream>

#include "render/ascii_lower.h"

namespace quillon {
namespace {

std::string_view ListFileOf(std::string_view kind) {
  const std::string lower = AsciiLower(kind);
  if (lower == "backgrounds") return "b01.dat";
  if (lower == "decks") return "d01.dat";
  if (lower == "cards") return "c01.dat";
  return {};
}

}  // namespace

std::vector<AddOnItem> ReadAddOnList(const std::filesystem::path& programFolder,
                                     std::string_view kind) {
  std::vector<AddOnItem> items;
  const std::string_view listFile = ListFileOf(kind);
  if (listFile.empty()) return items;
  std::ifstream list(programFolder / "plus" / std::string(listFile));
  std::string line;
  while (std::getline(list, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    items.push_back({line.substr(0, equals), line.substr(equals + 1)});
  }
  return items;
}

std::string LookUpAddOnResource(const std::filesystem::path& programFolder,
                                std::string_view displayName, std::string_view kind,
                                MessageSink& messages) {
  if (ListFileOf(kind).empty()) {
    messages.InfoMessage("File not found:");
    return {};
  }
  // The whole display name must match: a name that merely ends the same way ("Big Dondorf"
  // for "Dondorf") is another item.
  for (const AddOnItem& item : ReadAddOnList(programFolder, kind)) {
    if (item.displayName == displayName) return item.resource;
  }
  return {};
}

}  // namespace quillon
