#pragma once
// The text of a profile file ("[Section]" headers, "Key=Value" lines) held line by line, so that
// a change rewrites one line and keeps every other line, comments and damaged ones included.
// Sections and keys are matched without regard to case; the first of duplicates counts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class ProfileDocument {
 public:
  ProfileDocument() = default;
  // Any text is accepted: lines that are neither headers nor "key=value" are kept as they are.
  explicit ProfileDocument(std::string_view text);

  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  std::vector<std::string> Keys(std::string_view section) const;

  // False, and nothing changes, when the section or key could not be read back as written.
  bool Set(std::string_view section, std::string_view key, std::string_view value);
  void Remove(std::string_view section, std::string_view key);

  // Every line ends with CR LF.
  std::string Text() const;

 private:
  struct Line {
    enum class Kind { Other, Header, Entry } kind = Kind::Other;
    std::string text;
    std::string name;   // section name or key, blanks around it removed
    std::string value;  // of an entry, blanks around it removed
  };
  static Line Parse(std::string text);
  // Index of the section's header line, or of the entry; none when absent.
  std::optional<std::size_t> FindHeader(std::string_view section) const;
  std::optional<std::size_t> FindEntry(std::string_view section, std::string_view key) const;
  // One past the section's last line (the next header or the end).
  std::size_t SectionEnd(std::size_t header) const;

  std::vector<Line> lines_;
};

}  // namespace quillon
