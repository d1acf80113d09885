#pragma once
// Whole-line work on sectioned files where a key must match exactly: player names are keys, and
// one name may begin another ("Ann" and "Anna"). Rewrites go through a temporary file renamed
// over the old one; a value of unchanged width is written in place.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/message_sink.h"

namespace quillon {

// The name of the section a header line opens (the text between its "[" and its last "]");
// nothing for other lines.
std::optional<std::string> SectionOfHeader(std::string_view line);
// The text before the first "=", or nothing.
std::optional<std::string_view> KeyOfLine(std::string_view line);

// Receives every line with the section it lies in ("" before the first header) and returns the
// line to write, or nothing to leave it out.
using LineEdit =
    std::function<std::optional<std::string>(const std::string& section, std::string line)>;
// False (after a message) when the file could not be read or written; a missing file is left
// missing.
bool RewriteLines(const std::filesystem::path& file, const LineEdit& edit, MessageSink& messages);

// Reads every line of the file (if there is one) with its section; what `visit` returns is ignored.
void ForEachLine(const std::filesystem::path& file, const LineEdit& visit);

std::optional<std::string> ReadKeyValue(const std::filesystem::path& file, std::string_view section,
                                        std::string_view key);
// Sets the key's value, adding the key at the end of its section or the section at the end of
// the file. The file must exist. False, and nothing written, for a name that would not read back
// as written (a key with "=" or a line break, or one that begins with "[").
bool WriteKeyValue(const std::filesystem::path& file, std::string_view section,
                   std::string_view key, std::string_view value, MessageSink& messages);

// The lines of a text, without their CR LF or LF ends.
std::vector<std::string> SplitLines(std::string_view content);

}  // namespace quillon
