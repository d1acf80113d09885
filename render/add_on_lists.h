#pragma once
// The list files beside the add-on libraries ("plus/c01.dat" and its siblings): one line per
// item, "<resource name>=<display name>". Plain C++: nothing here needs a display.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/message_sink.h"

namespace quillon {

struct AddOnItem {
  std::string resource;     // the name in the library
  std::string displayName;  // the name a player sees
};

// Every item of the list of `kind` ("backgrounds", "decks", "cards", any case), in the list's
// order; empty when the list file is absent or the kind unknown.
std::vector<AddOnItem> ReadAddOnList(const std::filesystem::path& programFolder,
                                     std::string_view kind);

// The resource name listed for `displayName` in the list of `kind` ("backgrounds", "decks" or
// "cards", any case) in the program folder's "plus" folder. Empty when the list file is absent
// or names no such item; an unknown kind shows "File not found:" and gives empty.
std::string LookUpAddOnResource(const std::filesystem::path& programFolder,
                                std::string_view displayName, std::string_view kind,
                                MessageSink& messages);

}  // namespace quillon
