#pragma once
// A statistics operation touches several files. Before it starts, the whole operation is written
// to the journal file (atomically); once every file is done the journal is removed. A program
// stopped in between finds the journal at its next start and carries the operation out again:
// every step sets a value or a section to a fixed result, or appends to a file only when the
// file still has the size it had before, so doing a step twice changes nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

struct JournalStep {
  enum class Kind : char {
    SetValue = 'V',      // file, section, key, value
    SetSection = 'S',    // file, section, then key and value pairs
    Append = 'A',        // file, size before, bytes
    Reset = 'R',         // game, player, all games "Y"/"N", all players "Y"/"N"
    Rename = 'N',        // old name, new name
    DeletePlayer = 'D',  // player
  };
  Kind kind;
  std::vector<std::string> fields;
  bool operator==(const JournalStep&) const = default;
};

std::string JournalText(const std::vector<JournalStep>& steps);
// Nothing when the text is not a whole journal.
std::optional<std::vector<JournalStep>> ParseJournal(const std::string& text);

}  // namespace quillon
