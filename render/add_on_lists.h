#pragma once
// The list files beside the add-on libraries ("plus/c01.dat" and its siblings): one line per
// item, "<resource name>=<display name>". Plain C++: nothing here needs a display.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/message_sink.h"

namespace quillon {

// The resource name listed for `displayName` in the list of `kind` ("backgrounds", "decks" or
// "cards", any case) in the program folder's "plus" folder. Empty when the list file is absent
// or names no such item; an unknown kind shows "File not found:" and gives empty.
std::string LookUpAddOnResource(const std::filesystem::path& programFolder,
                                std::string_view displayName, std::string_view kind,
                                MessageSink& messages);

}  // namespace quillon
