#pragma once
// The program's own engine for its sectioned text files (statistics, scores, players):
// "[name]" header lines, "key=value" body lines, CR LF line ends. A header matches only as the
// whole line, and a key matches every line that begins with it ("Won" finds "Won2=..."), so
// callers choose keys that are not prefixes of one another within a section.
//
// Writes refuse (false, the file untouched) a name that could not be read back as written: an
// empty section name or one with a line break; a blank key, or one with a line break or an "=",
// or one that begins with "[". A rebuilt section keeps every line it did not change.
//
// Files are rewritten through a temporary "rpl" file in the same folder that is renamed over the
// target once it is complete and on disk: a program killed at any moment leaves the old file or
// the new one, whole. Only an equal-width value update is written in place, byte for byte.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/message_sink.h"

namespace quillon {

class FileDescriptor;
class ReplacementFile;

struct KeyValue {
  std::string key;
  std::string value;
};

struct ValueLookup {
  bool found = false;
  std::string value;  // the default when not found
};

struct KeysLookup {
  bool allFound = false;
  std::vector<std::string> values;  // parallel to the keys; defaults for keys not met
};

// Called once for every line that ReplaceInLines has copied, so that a window can show progress.
using LineProgress = std::function<void()>;

class SectionedFile {
 public:
  explicit SectionedFile(MessageSink& messages) : messages_(messages) {}

  // Byte offset of the "[" of the header line `header` ("[" + name + "]"); none when the file or
  // the section does not exist.
  std::optional<std::uint64_t> FindSection(const std::filesystem::path& file,
                                           std::string_view header) const;
  ValueLookup ReadValue(const std::filesystem::path& file, std::string_view section,
                        std::string_view defaultValue, std::string_view key) const;
  KeysLookup ReadKeys(const std::filesystem::path& file, std::string_view section,
                      const std::vector<std::string>& keys,
                      const std::vector<std::string>& defaults) const;
  std::vector<std::string> ListSections(const std::filesystem::path& file) const;
  std::vector<std::string> ReadSectionLines(const std::filesystem::path& file,
                                            std::string_view section) const;

  // Updates or adds one key; a missing section is appended at the end of the file.
  bool WriteValue(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  std::string_view value);
  // Gives the section exactly these lines, followed by one blank line.
  bool ReplaceSection(const std::filesystem::path& file, std::string_view section,
                      const std::vector<KeyValue>& lines);
  // Adds a section at the end of an existing file.
  bool AppendSection(const std::filesystem::path& file, std::string_view section,
                     const std::vector<KeyValue>& lines);
  // True when the file did not exist and has been created empty.
  bool CreateEmptyFile(const std::filesystem::path& file) const;
  // In every line whose text at the 1-based `column` is `oldText`, puts `newText` in its place.
  bool ReplaceInLines(const std::filesystem::path& file, int column, std::string_view oldText,
                      std::string_view newText, const LineProgress& progress = {});

 private:
  // Each reports its failure to the player.
  bool IsOpened(const FileDescriptor& fd, const std::filesystem::path& file);
  bool IsCreated(const ReplacementFile& temp);
  // Gives the section these body lines (each with its line end) and one blank line after them.
  bool RewriteBody(const std::filesystem::path& file, std::string_view section,
                   const std::string& bodyLines);
  // Renames the finished temporary file over the target, reporting what went wrong.
  bool Commit(ReplacementFile& temp, const std::filesystem::path& file);

  MessageSink& messages_;
};

}  // namespace quillon
