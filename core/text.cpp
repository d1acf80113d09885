#include "core/text.h"

#include <charconv>

namespace quillon {

std::string RightChars(std::string_view text, int n) {
  if (n <= 0) return {};
  if (static_cast<std::size_t>(n) < text.size()) return std::string(text.substr(text.size() - n));
  return std::string(text);
}

std::string CharString(char c, int n) { return n <= 0 ? std::string() : std::string(n, c); }

std::string PadRight(std::string_view text, int width) {
  if (width <= 0) return {};
  std::string result(text.substr(0, static_cast<std::size_t>(width)));
  result.resize(static_cast<std::size_t>(width), ' ');
  return result;
}

std::string ZeroFilled(long long number, int width) {
  const bool negative = number < 0;
  const std::string digits = std::to_string(negative ? -number : number);
  const int room = width - (negative ? 1 : 0);
  if (room < static_cast<int>(digits.size())) return CharString('*', width);
  return (negative ? "-" : "") + CharString('0', room - static_cast<int>(digits.size())) + digits;
}

std::string ReplaceAt(std::string_view text, int position, int count,
                      std::string_view replacement) {
  const std::size_t start = position < 1 ? 0 : std::min<std::size_t>(position - 1, text.size());
  const std::size_t resume = std::min<std::size_t>(start + (count < 0 ? 0 : count), text.size());
  std::string result(text.substr(0, start));
  result += replacement;
  result += text.substr(resume);
  return result;
}

std::string ReplaceChar(std::string_view text, char c, std::string_view replacement) {
  std::string result;
  for (char x : text) {
    if (x == c) {
      result += replacement;
    } else {
      result += x;
    }
  }
  return result;
}

std::string TrimRightBlanks(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string TrimLeftBlanks(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

std::vector<std::string> SectionLines(const std::vector<std::string>& lines,
                                      std::string_view header) {
  std::vector<std::string> result;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!std::string_view(lines[i]).starts_with(header)) continue;
    for (std::size_t j = i + 1; j < lines.size() && !lines[j].starts_with('['); ++j) {
      result.push_back(lines[j]);
    }
  }
  return result;
}

bool IsValidFileName(std::string_view name) {
  return name.find_first_of("\\/:*?\"<>|") == std::string_view::npos;
}

bool ParseInteger(std::string_view text, long long& value) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace quillon
