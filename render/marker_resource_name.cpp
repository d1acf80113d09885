#include "render/marker_resource_name.h"

#include <array>

#include "core/text.h"
#include "render/ascii_lower.h"

namespace quillon {
namespace {

struct MarkerEntry {
  std::string_view keyword;
  std::string_view suffix;
};

constexpr std::array<MarkerEntry, 13> Markers{{
    {"stockvisible", "_WASTE"},
    {"firsttableauall", "004"},
    {"stockup", "022"},
    {"stockdown", "005"},
    {"stockstop", "008"},
    {"foundation", "004"},
    {"foundationa", "010"},
    {"foundation11", "006"},
    {"foundation12", "003"},
    {"foundation13", "011"},
    {"position", "_TABLEAU"},
    {"emptyposition", "001"},
    {"emptypositionjqk", "009"},
}};

// "foundation2" .. "foundation10" (the rank a foundation starts with) name markers 012 .. 020.
std::optional<std::string> NumberedFoundation(std::string_view keyword) {
  for (int n = 2; n <= 10; ++n) {
    if (keyword == "foundation" + std::to_string(n)) return ZeroFilled(10 + n, 3);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> MarkerResourceName(std::string_view keyword, char sizeLetter,
                                              std::string_view deckNumber) {
  const std::string key = AsciiLower(keyword);
  const std::string prefix = std::string("W") + sizeLetter;
  if (key == "deck") return std::string("D") + sizeLetter + std::string(deckNumber);
  for (const MarkerEntry& entry : Markers) {
    if (key == entry.keyword) return prefix + std::string(entry.suffix);
  }
  if (auto number = NumberedFoundation(key)) return prefix + *number;
  return std::nullopt;
}

}  // namespace quillon
