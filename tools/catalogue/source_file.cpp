#include "tools/catalogue/source_file.h"

#include <fstream>
#include <iterator>

namespace quillon::catalogue {

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const auto start = text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(kBlanks);
  return text.substr(start, end - start + 1);
}

std::string_view WithoutComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      return line.substr(0, i);
    }
  }
  return line;
}

void AddLine(SourceFile& file, std::string_view raw, int number, Diagnostics& diagnostics) {
  const std::string_view line = Trim(WithoutComment(raw));
  if (line.empty()) return;
  const auto equals = line.find('=');
  const std::string_view key =
      equals == std::string_view::npos ? line : Trim(line.substr(0, equals));
  if (equals == std::string_view::npos || key.empty()) {
    diagnostics.Add({file.path, number}, "expected 'key = value'");
    return;
  }
  file.entries.push_back({std::string(key), std::string(Trim(line.substr(equals + 1))), number});
}

}  // namespace

SourceFile ParseSource(const std::string& path, std::string_view text, Diagnostics& diagnostics) {
  SourceFile file{path, {}};
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int number = 1;
  while (!text.empty()) {
    const auto end = text.find('\n');
    AddLine(file, text.substr(0, end), number++, diagnostics);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return file;
}

std::optional<SourceFile> ReadSourceFile(const std::filesystem::path& path,
                                         Diagnostics& diagnostics) {
  std::error_code error;
  std::ifstream in(path, std::ios::binary);
  if (!std::filesystem::is_regular_file(path, error) || !in) {
    diagnostics.Add({path.string(), 0}, "cannot read the file");
    return std::nullopt;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseSource(path.string(), text, diagnostics);
}

}  // namespace quillon::catalogue
