#include "store/statistics_journal.h"

namespace quillon {

namespace {
// The first line names the file's purpose, the last line closes it: a journal cut short or
// replaced by something else is never taken for an operation.
constexpr std::string_view Opening = "Quillon statistics journal 1";
constexpr std::string_view Closing = "end";
constexpr char HexDigits[] = "0123456789abcdef";

// Fields are written in hexadecimal, so that no name or value can break the journal's lines.
std::string Hex(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size() * 2 + 1);
  text += '#';  // an empty field is still a word
  for (unsigned char c : bytes) {
    text += HexDigits[c >> 4];
    text += HexDigits[c & 15];
  }
  return text;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> FromHex(std::string_view word) {
  if (!word.starts_with('#') || word.size() % 2 != 1) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 1; i < word.size(); i += 2) {
    const int high = HexValue(word[i]);
    const int low = HexValue(word[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

bool IsKind(char c) {
  for (char k : {'V', 'S', 'A', 'R', 'N', 'D'}) {
    if (c == k) return true;
  }
  return false;
}
}  // namespace

std::string JournalText(const std::vector<JournalStep>& steps) {
  std::string text = std::string(Opening) + "\n";
  for (const JournalStep& step : steps) {
    text += static_cast<char>(step.kind);
    for (const std::string& field : step.fields) text += " " + Hex(field);
    text += "\n";
  }
  return text + std::string(Closing) + "\n";
}

std::optional<std::vector<JournalStep>> ParseJournal(const std::string& text) {
  std::vector<std::string_view> lines;
  std::string_view rest(text);
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // every line is ended
    lines.push_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  if (lines.size() < 2 || lines.front() != Opening || lines.back() != Closing) return std::nullopt;
  std::vector<JournalStep> steps;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (line.empty() || !IsKind(line[0])) return std::nullopt;
    JournalStep step{static_cast<JournalStep::Kind>(line[0]), {}};
    line.remove_prefix(1);
    while (!line.empty()) {
      if (line[0] != ' ') return std::nullopt;
      line.remove_prefix(1);
      const auto end = std::min(line.find(' '), line.size());
      const auto field = FromHex(line.substr(0, end));
      if (!field) return std::nullopt;
      step.fields.push_back(*field);
      line.remove_prefix(end);
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace quillon
