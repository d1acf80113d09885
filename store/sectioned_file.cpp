#include "store/sectioned_file.h"

#include <sys/stat.h>

#include <algorithm>

#include "core/text.h"
#include "store/file_descriptor.h"
#include "store/line_breaks.h"
#include "store/line_reader.h"
#include "store/replacement_file.h"
#include "store/stored_names.h"

namespace quillon {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string Header(std::string_view section) { return "[" + std::string(section) + "]"; }

// Where a section lies: its header line, its body lines, and where the next section begins.
struct SectionSpan {
  std::uint64_t headerOffset = 0;
  std::uint64_t bodyStart = 0;  // just after the header's line end
  bool headerHasLineEnd = true;
  std::uint64_t nextSection = 0;  // the "[" of the next header, or the end of the file
  std::vector<FileLine> body;
};

// A header is a whole line, never a part of a value nor the start of a longer header: the
// section "Ann" is not found in "[Ann]x]".
std::optional<SectionSpan> LocateSection(int fd, std::string_view header, std::uint64_t fileSize) {
  LineReader reader(fd);
  FileLine line;
  while (reader.Next(line)) {
    if (line.text != header) continue;
    SectionSpan span;
    span.headerOffset = line.offset;
    span.bodyStart = line.endOffset;
    span.headerHasLineEnd = line.hasLineEnd;
    span.nextSection = fileSize;
    while (reader.Next(line)) {
      if (line.text.starts_with('[')) {
        span.nextSection = line.offset;
        break;
      }
      span.body.push_back(line);
    }
    // A section read only in part must not be rewritten as if it ended there.
    if (reader.Failed()) return std::nullopt;
    return span;
  }
  return std::nullopt;
}

std::uint64_t FileSize(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

std::string BodyText(const std::vector<KeyValue>& lines) {
  std::string text;
  for (const KeyValue& line : lines) {
    text += line.key + "=" + WithoutLineBreaks(line.value);
    text += kLineEnd;
  }
  return text;
}

bool AreStorable(std::string_view section, const std::vector<KeyValue>& lines) {
  return IsStorableSectionName(section) &&
         std::all_of(lines.begin(), lines.end(),
                     [](const KeyValue& line) { return IsStorableKey(line.key); });
}

// The text after the first "=" of a line; empty when it has none.
std::string_view AfterEquals(std::string_view line) {
  const auto equals = line.find('=');
  return equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

bool SectionedFile::IsOpened(const FileDescriptor& fd, const fs::path& file) {
  if (fd.IsOpen()) return true;
  messages_.InfoMessage("Cannot open file " + file.string());
  return false;
}

bool SectionedFile::IsCreated(const ReplacementFile& temp) {
  if (temp.IsOpen()) return true;
  messages_.InfoMessage("Error creating temp file.");
  return false;
}

bool SectionedFile::Commit(ReplacementFile& temp, const fs::path& file) {
  return CommitReporting(temp, file, messages_);
}

std::optional<std::uint64_t> SectionedFile::FindSection(const fs::path& file,
                                                        std::string_view header) const {
  const FileDescriptor fd(file, O_RDONLY);
  if (!fd.IsOpen() || header.empty()) return std::nullopt;
  const auto span = LocateSection(fd.Get(), header, FileSize(fd.Get()));
  if (!span) return std::nullopt;
  return span->headerOffset;
}

ValueLookup SectionedFile::ReadValue(const fs::path& file, std::string_view section,
                                     std::string_view defaultValue, std::string_view key) const {
  ValueLookup result{false, std::string(defaultValue)};
  const FileDescriptor fd(file, O_RDONLY);
  if (!fd.IsOpen() || key.empty()) return result;
  const auto span = LocateSection(fd.Get(), Header(section), FileSize(fd.Get()));
  if (!span) return result;
  for (const FileLine& line : span->body) {
    if (!line.text.starts_with(key)) continue;
    return {true, TrimRightBlanks(AfterEquals(line.text))};
  }
  return result;
}

KeysLookup SectionedFile::ReadKeys(const fs::path& file, std::string_view section,
                                   const std::vector<std::string>& keys,
                                   const std::vector<std::string>& defaults) const {
  KeysLookup result;
  result.values.resize(keys.size());
  for (std::size_t i = 0; i < keys.size() && i < defaults.size(); ++i)
    result.values[i] = defaults[i];
  const FileDescriptor fd(file, O_RDONLY);
  if (!fd.IsOpen()) return result;
  std::vector<bool> received(keys.size(), false);
  std::size_t receivedCount = 0;
  const std::string header = Header(section);
  LineReader reader(fd.Get());
  FileLine line;
  bool inSection = false;
  while (receivedCount < keys.size() && reader.Next(line)) {
    if (!inSection) {
      inSection = line.text == header;
      continue;
    }
    if (line.text.starts_with('[')) break;
    const auto equals = line.text.find('=');
    if (equals == std::string::npos) continue;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i].empty() || !line.text.starts_with(keys[i])) continue;
      result.values[i] = line.text.substr(equals + 1);
      if (!received[i]) ++receivedCount;
      received[i] = true;
      break;
    }
  }
  result.allFound = receivedCount == keys.size();
  return result;
}

std::vector<std::string> SectionedFile::ListSections(const fs::path& file) const {
  std::vector<std::string> names;
  const FileDescriptor fd(file, O_RDONLY);
  if (!fd.IsOpen()) return names;
  LineReader reader(fd.Get());
  FileLine line;
  while (reader.Next(line)) {
    if (!line.text.starts_with('[')) continue;
    names.push_back(line.text.size() < 2 ? std::string()
                                         : line.text.substr(1, line.text.size() - 2));
  }
  return names;
}

std::vector<std::string> SectionedFile::ReadSectionLines(const fs::path& file,
                                                         std::string_view section) const {
  std::vector<std::string> lines;
  const FileDescriptor fd(file, O_RDONLY);
  if (!fd.IsOpen()) return lines;
  const auto span = LocateSection(fd.Get(), Header(section), FileSize(fd.Get()));
  if (!span) return lines;
  for (const FileLine& line : span->body) {
    if (!line.text.empty()) lines.push_back(line.text);
  }
  return lines;
}

bool SectionedFile::WriteValue(const fs::path& file, std::string_view section, std::string_view key,
                               std::string_view value) {
  if (!IsStorableSectionName(section) || !IsStorableKey(key)) return false;
  const FileDescriptor fd(file, O_RDWR);
  if (!IsOpened(fd, file)) return false;
  const std::string newValue = WithoutLineBreaks(value);
  const auto span = LocateSection(fd.Get(), Header(section), FileSize(fd.Get()));
  if (!span) return AppendSection(file, section, {{std::string(key), newValue}});

  // Every line but the one of the key is kept byte for byte; blank lines give way to the one
  // blank line that ends the section.
  std::string body;
  bool replaced = false;
  for (const FileLine& line : span->body) {
    if (IsBlank(line.text)) continue;
    if (replaced || !line.text.starts_with(key)) {
      body += line.text + std::string(kLineEnd);
      continue;
    }
    replaced = true;
    const auto equals = line.text.find('=');
    // A value of the stored width is overwritten where it stands, and nothing else changes.
    if (equals != std::string::npos && line.text.size() - equals - 1 == newValue.size()) {
      const auto at = static_cast<off_t>(line.offset + equals + 1);
      if (::pwrite(fd.Get(), newValue.data(), newValue.size(), at) ==
          static_cast<ssize_t>(newValue.size())) {
        return true;
      }
      messages_.InfoMessage("Write error on file");
      return false;
    }
    body += line.text.substr(0, equals) + "=" + newValue + std::string(kLineEnd);
  }
  if (!replaced) body += std::string(key) + "=" + newValue + std::string(kLineEnd);
  return RewriteBody(file, section, body);
}

bool SectionedFile::ReplaceSection(const fs::path& file, std::string_view section,
                                   const std::vector<KeyValue>& lines) {
  return AreStorable(section, lines) && RewriteBody(file, section, BodyText(lines));
}

bool SectionedFile::RewriteBody(const fs::path& file, std::string_view section,
                                const std::string& bodyLines) {
  ReplacementFile temp(file);
  if (!IsCreated(temp)) return false;
  std::error_code error;
  if (!fs::exists(file, error)) return false;
  const FileDescriptor fd(file, O_RDONLY);
  if (!IsOpened(fd, file)) return false;
  const std::uint64_t size = FileSize(fd.Get());
  const auto span = LocateSection(fd.Get(), Header(section), size);
  if (!span) return false;

  const std::string body =
      std::string(span->headerHasLineEnd ? "" : kLineEnd) + bodyLines + std::string(kLineEnd);
  const bool written = temp.CopyFrom(fd.Get(), 0, span->bodyStart) && temp.Write(body) &&
                       temp.CopyFrom(fd.Get(), span->nextSection, size - span->nextSection);
  if (!written) {
    messages_.InfoMessage("Write error on file");
    return false;
  }
  return Commit(temp, file);
}

bool SectionedFile::AppendSection(const fs::path& file, std::string_view section,
                                  const std::vector<KeyValue>& lines) {
  if (!AreStorable(section, lines)) return false;
  const FileDescriptor fd(file, O_RDONLY);
  if (!IsOpened(fd, file)) return false;
  ReplacementFile temp(file);
  if (!IsCreated(temp)) return false;
  const std::string tail =
      std::string(kLineEnd) + Header(section) + std::string(kLineEnd) + BodyText(lines);
  if (!temp.CopyFrom(fd.Get(), 0, FileSize(fd.Get())) || !temp.Write(tail)) {
    messages_.InfoMessage("Write error on file");
    return false;
  }
  return Commit(temp, file);
}

bool SectionedFile::CreateEmptyFile(const fs::path& file) const {
  const FileDescriptor fd(file, O_WRONLY | O_CREAT | O_EXCL);
  return fd.IsOpen();
}

bool SectionedFile::ReplaceInLines(const fs::path& file, int column, std::string_view oldText,
                                   std::string_view newText, const LineProgress& progress) {
  std::error_code error;
  if (!fs::exists(file, error)) return false;
  const FileDescriptor fd(file, O_RDONLY);
  if (!IsOpened(fd, file)) return false;
  ReplacementFile temp(file);
  if (!IsCreated(temp)) return false;
  const std::size_t start = column < 1 ? 0 : static_cast<std::size_t>(column - 1);
  const bool canMatch = column >= 1 && !oldText.empty();
  LineReader reader(fd.Get());
  FileLine line;
  bool written = true;
  while (written && reader.Next(line)) {
    std::string text = std::move(line.text);
    if (canMatch && start + oldText.size() <= text.size() &&
        text.compare(start, oldText.size(), oldText) == 0) {
      text.replace(start, oldText.size(), WithoutLineBreaks(newText));
    }
    written = temp.Write(text + std::string(kLineEnd));
    if (progress) progress();
  }
  if (!written || reader.Failed()) {
    messages_.InfoMessage("Write error on file");
    return false;
  }
  return Commit(temp, file);
}

}  // namespace quillon
