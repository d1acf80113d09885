#include "store/keyed_lines.h"

#include <algorithm>
#include <vector>

#include "core/text.h"
#include "store/file_descriptor.h"
#include "store/line_breaks.h"
#include "store/line_reader.h"
#include "store/replacement_file.h"
#include "store/stored_names.h"

namespace quillon {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view LineEnd = "\r\n";

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

struct KeyLine {
  FileLine line;
  std::size_t equals = 0;
};

// The line of `key` in `section`, read from the start of the open file.
std::optional<KeyLine> FindKeyLine(int fd, std::string_view section, std::string_view key,
                                   bool& failed) {
  LineReader reader(fd);
  FileLine line;
  std::string current;
  while (reader.Next(line)) {
    if (const auto header = SectionOfHeader(line.text)) {
      current = *header;
      continue;
    }
    if (current != section) continue;
    const auto lineKey = KeyOfLine(line.text);
    if (lineKey && *lineKey == key) return KeyLine{line, lineKey->size()};
  }
  failed = reader.Failed();
  return std::nullopt;
}
}  // namespace

std::optional<std::string> SectionOfHeader(std::string_view line) {
  if (!line.starts_with('[')) return std::nullopt;
  const std::string trimmed = TrimRightBlanks(line);
  // Up to the last "]": a player's name may hold one ("[Ann]x]" is the section "Ann]x").
  const auto close = trimmed.rfind(']');
  if (close == std::string::npos) return trimmed.substr(1);
  return trimmed.substr(1, close - 1);
}

std::optional<std::string_view> KeyOfLine(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return line.substr(0, equals);
}

bool RewriteLines(const fs::path& file, const LineEdit& edit, MessageSink& messages) {
  std::error_code error;
  if (!fs::exists(file, error)) return true;
  const FileDescriptor fd(file, O_RDONLY);
  if (!fd.IsOpen()) {
    messages.InfoMessage("Cannot open file " + file.string());
    return false;
  }
  ReplacementFile temp(file);
  if (!temp.IsOpen()) {
    messages.InfoMessage("Error creating temp file.");
    return false;
  }
  LineReader reader(fd.Get());
  FileLine line;
  std::string section;
  std::string block;
  bool written = true;
  while (written && reader.Next(line)) {
    if (const auto header = SectionOfHeader(line.text)) section = *header;
    if (auto kept = edit(section, std::move(line.text))) {
      block += *kept;
      block += LineEnd;
    }
    if (block.size() >= 65536) {
      written = temp.Write(block);
      block.clear();
    }
  }
  written = written && temp.Write(block);
  if (!written || reader.Failed()) {
    messages.InfoMessage("Write error on file");
    return false;
  }
  return CommitReporting(temp, file, messages);
}

void ForEachLine(const fs::path& file, const LineEdit& visit) {
  const FileDescriptor fd(file, O_RDONLY);
  if (!fd.IsOpen()) return;
  LineReader reader(fd.Get());
  FileLine line;
  std::string section;
  while (reader.Next(line)) {
    if (const auto header = SectionOfHeader(line.text)) section = *header;
    visit(section, std::move(line.text));
  }
}

std::optional<std::string> ReadKeyValue(const fs::path& file, std::string_view section,
                                        std::string_view key) {
  const FileDescriptor fd(file, O_RDONLY);
  if (!fd.IsOpen()) return std::nullopt;
  bool failed = false;
  const auto found = FindKeyLine(fd.Get(), section, key, failed);
  if (!found) return std::nullopt;
  return found->line.text.substr(found->equals + 1);
}

bool WriteKeyValue(const fs::path& file, std::string_view section, std::string_view key,
                   std::string_view value, MessageSink& messages) {
  if (!IsStorableSectionName(section) || !IsStorableKey(key)) return false;
  const std::string newValue = WithoutLineBreaks(value);
  const std::string newLine = std::string(key) + "=" + newValue;
  {
    const FileDescriptor fd(file, O_RDWR);
    if (!fd.IsOpen()) {
      messages.InfoMessage("Cannot open file " + file.string());
      return false;
    }
    bool failed = false;
    const auto found = FindKeyLine(fd.Get(), section, key, failed);
    if (failed) {
      messages.InfoMessage("Cannot open file " + file.string());
      return false;
    }
    if (found && found->line.text.size() - found->equals - 1 == newValue.size()) {
      const auto at = static_cast<off_t>(found->line.offset + found->equals + 1);
      // On disk before the caller goes on (a journal may be removed next).
      if (::pwrite(fd.Get(), newValue.data(), newValue.size(), at) ==
              static_cast<ssize_t>(newValue.size()) &&
          ::fdatasync(fd.Get()) == 0) {
        return true;
      }
      messages.InfoMessage("Write error on file");
      return false;
    }
  }
  // The line is replaced, or added after the last line of its section that is not blank.
  std::string content;
  if (!ReadWholeFile(file, content)) {
    messages.InfoMessage("Cannot open file " + file.string());
    return false;
  }
  std::vector<std::string> lines = SplitLines(content);
  const auto isHeader = [](const std::string& line) { return SectionOfHeader(line).has_value(); };
  auto first = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return SectionOfHeader(line) == section;
  });
  if (first == lines.end()) {
    lines.insert(lines.end(), {"", "[" + std::string(section) + "]", newLine});
  } else {
    const auto bodyEnd = std::find_if(first + 1, lines.end(), isHeader);
    auto keyed = std::find_if(first + 1, bodyEnd,
                              [&](const std::string& line) { return KeyOfLine(line) == key; });
    if (keyed != bodyEnd) {
      *keyed = newLine;
    } else {
      auto after = bodyEnd;
      while (after - 1 != first && IsBlank(*(after - 1))) --after;
      lines.insert(after, newLine);
    }
  }
  std::string text;
  for (const std::string& line : lines) text += line + std::string(LineEnd);
  if (!WriteFileReplacing(file, text)) {
    messages.InfoMessage("Write error on file");
    return false;
  }
  return true;
}

std::vector<std::string> SplitLines(std::string_view content) {
  std::vector<std::string> lines;
  while (!content.empty()) {
    auto end = content.find('\n');
    std::string_view line = content.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    content.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace quillon
