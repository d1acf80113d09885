#include "tools/catalogue/known_codes.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "core/game_params.h"
#include "tools/catalogue/value_list.h"

namespace quillon::catalogue {

namespace {

constexpr std::string_view kAreaKeyword = "area";
constexpr std::string_view kOther = "other";
constexpr std::string_view kRangeMark = "..";

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    const auto tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

// "87-102 215-254" or "54": every parameter number listed.
std::optional<std::vector<int>> ParameterList(std::string_view text, std::string& error) {
  std::vector<int> numbers;
  std::istringstream words{std::string(text)};
  std::string word;
  while (words >> word) {
    const auto dash = word.find('-');
    const auto first =
        ParseBoundedInteger(std::string_view(word).substr(0, dash), 1, GameParamCount - 1, error);
    const auto last = dash == std::string::npos
                          ? first
                          : ParseBoundedInteger(std::string_view(word).substr(dash + 1), 1,
                                                GameParamCount - 1, error);
    if (!first || !last || *last < *first) {
      if (error.empty()) error = "'" + word + "' is not a parameter range";
      return std::nullopt;
    }
    for (int p = *first; p <= *last; ++p) numbers.push_back(p);
  }
  if (numbers.empty()) error = "an area needs its parameters";
  if (numbers.empty()) return std::nullopt;
  return numbers;
}

std::optional<CodeEntry> Entry(std::string_view label, std::string_view meaning,
                               std::string& error) {
  CodeEntry entry{std::string(label), 0, 0, label == kOther, std::string(meaning)};
  if (entry.other) return entry;
  const auto range = label.find(kRangeMark);
  const auto low = ParseBoundedInteger(label.substr(0, range), LowestValue, HighestValue, error);
  const auto high = range == std::string_view::npos
                        ? low
                        : ParseBoundedInteger(label.substr(range + kRangeMark.size()), LowestValue,
                                              HighestValue, error);
  if (!low || !high || *high < *low) {
    if (error.empty()) error = "'" + std::string(label) + "' is not a code range";
    return std::nullopt;
  }
  entry.low = *low;
  entry.high = *high;
  return entry;
}

void ParseLine(KnownCodes& codes, std::string_view line, const Location& where,
               Diagnostics& diagnostics) {
  const auto fields = SplitTabs(line);
  std::string error;
  if (fields[0] == kAreaKeyword) {
    if (fields.size() != 3) {
      diagnostics.Add(where, "expected 'area<TAB>name<TAB>parameters'");
    } else if (auto parameters = ParameterList(fields[2], error)) {
      codes.areas.push_back({std::string(fields[1]), std::move(*parameters), {}});
    } else {
      diagnostics.Add(where, error);
    }
    return;
  }
  if (codes.areas.empty() || fields.size() != 2) {
    diagnostics.Add(where, codes.areas.empty() ? "a code before the first area"
                                               : "expected 'code<TAB>meaning'");
    return;
  }
  if (auto entry = Entry(fields[0], fields[1], error)) {
    codes.areas.back().entries.push_back(std::move(*entry));
  } else {
    diagnostics.Add(where, error);
  }
}

}  // namespace

const CodeEntry* CodeArea::Match(int value) const {
  const CodeEntry* best = nullptr;
  const CodeEntry* other = nullptr;
  for (const CodeEntry& entry : entries) {
    if (entry.other) {
      other = &entry;
    } else if (value >= entry.low && value <= entry.high &&
               (!best || entry.high - entry.low < best->high - best->low)) {
      best = &entry;
    }
  }
  return best ? best : other;
}

KnownCodes ParseKnownCodes(const std::string& path, std::string_view text,
                           Diagnostics& diagnostics) {
  KnownCodes codes;
  int number = 0;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.starts_with('#')) continue;
    ParseLine(codes, line, {path, number}, diagnostics);
  }
  return codes;
}

std::optional<KnownCodes> ReadKnownCodes(const std::filesystem::path& path,
                                         Diagnostics& diagnostics) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    diagnostics.Add({path.string(), 0}, "cannot read the list of known codes");
    return std::nullopt;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  KnownCodes codes = ParseKnownCodes(path.string(), text, diagnostics);
  // An empty list would let every code through unchecked.
  if (codes.areas.empty())
    diagnostics.Add({path.string(), 0}, "the list of known codes names no area");
  return codes;
}

}  // namespace quillon::catalogue
