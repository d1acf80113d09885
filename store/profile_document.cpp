#include "store/profile_document.h"

#include <algorithm>

#include "store/line_breaks.h"
#include "store/stored_names.h"

namespace quillon {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const auto start = text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(kBlanks);
  return text.substr(start, end - start + 1);
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// A name that would read back as something else is refused rather than written. Names are read
// with the blanks around them removed, and a header ends at its first "]".
bool IsWritableSection(std::string_view section) {
  return IsStorableSectionName(section) && section == Trim(section) &&
         section.find(']') == std::string_view::npos;
}

bool IsWritableKey(std::string_view key) {
  return IsStorableKey(key) && key == Trim(key) && !key.starts_with(';');
}

}  // namespace

ProfileDocument::ProfileDocument(std::string_view text) {
  // A byte-order mark left by an editor must not hide the first header; none is written back,
  // so every one is taken off, or a second would become the file's start at the next save.
  while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  while (!text.empty()) {
    const auto newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    if (newline != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines_.push_back(Parse(std::string(line)));
  }
}

ProfileDocument::Line ProfileDocument::Parse(std::string text) {
  Line line;
  const std::string_view trimmed = Trim(text);
  const auto close = trimmed.find(']');
  if (trimmed.starts_with('[') && close != std::string_view::npos) {
    line.kind = Line::Kind::Header;
    line.name = Trim(trimmed.substr(1, close - 1));
  } else if (!trimmed.starts_with(';') && trimmed.find('=') != std::string_view::npos) {
    const auto equals = trimmed.find('=');
    line.name = Trim(trimmed.substr(0, equals));
    line.value = Trim(trimmed.substr(equals + 1));
    if (!line.name.empty()) line.kind = Line::Kind::Entry;
  }
  line.text = std::move(text);
  return line;
}

std::optional<std::size_t> ProfileDocument::FindHeader(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == Line::Kind::Header && SameName(lines_[i].name, section)) return i;
  }
  return std::nullopt;
}

std::size_t ProfileDocument::SectionEnd(std::size_t header) const {
  std::size_t end = header + 1;
  while (end < lines_.size() && lines_[end].kind != Line::Kind::Header) ++end;
  return end;
}

std::optional<std::size_t> ProfileDocument::FindEntry(std::string_view section,
                                                      std::string_view key) const {
  const auto header = FindHeader(section);
  if (!header) return std::nullopt;
  for (std::size_t i = *header + 1; i < SectionEnd(*header); ++i) {
    if (lines_[i].kind == Line::Kind::Entry && SameName(lines_[i].name, key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> ProfileDocument::Value(std::string_view section,
                                                  std::string_view key) const {
  const auto entry = FindEntry(section, key);
  if (!entry) return std::nullopt;
  return lines_[*entry].value;
}

std::vector<std::string> ProfileDocument::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  const auto header = FindHeader(section);
  if (!header) return keys;
  for (std::size_t i = *header + 1; i < SectionEnd(*header); ++i) {
    if (lines_[i].kind == Line::Kind::Entry) keys.push_back(lines_[i].name);
  }
  return keys;
}

bool ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (!IsWritableSection(section) || !IsWritableKey(key)) return false;
  const std::string cleanValue = WithoutLineBreaks(value);
  if (const auto entry = FindEntry(section, key)) {
    // The stored spelling of the key stays; only its value changes.
    lines_[*entry] = Parse(lines_[*entry].name + "=" + cleanValue);
    return true;
  }
  const Line added = Parse(std::string(key) + "=" + cleanValue);
  if (const auto header = FindHeader(section)) {
    // After the section's last non-blank line, so a blank line before the next section stays.
    std::size_t at = SectionEnd(*header);
    while (at > *header + 1 && Trim(lines_[at - 1].text).empty()) --at;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), added);
    return true;
  }
  if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back(Parse(""));
  lines_.push_back(Parse("[" + std::string(section) + "]"));
  lines_.push_back(added);
  return true;
}

void ProfileDocument::Remove(std::string_view section, std::string_view key) {
  if (const auto entry = FindEntry(section, key)) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*entry));
  }
}

std::string ProfileDocument::Text() const {
  std::string text;
  for (const Line& line : lines_) {
    text += line.text;
    text += "\r\n";
  }
  return text;
}

}  // namespace quillon
