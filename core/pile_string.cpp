#include "core/pile_string.h"

#include <cmath>

namespace quillon {

std::string TopCard(std::string_view pile) {
  if (pile.size() <= 3) return std::string(pile);
  return std::string(pile.substr(pile.size() - 3));
}

int CardCount(std::string_view pile) {
  return static_cast<int>(std::lround(static_cast<double>(pile.size()) / 3.0));
}

CardCode ParseCardCode(std::string_view text) {
  CardCode code = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    code = code * 10 + (c - '0');
  }
  return code;
}

CardCode CardAt(std::string_view pile, int index) {
  if (index < 0 || static_cast<std::size_t>(index) * 3 + 3 > pile.size()) return 0;
  return ParseCardCode(pile.substr(static_cast<std::size_t>(index) * 3, 3));
}

CardCode TopCode(std::string_view pile) { return ParseCardCode(TopCard(pile)); }

int FindCard(std::string_view pile, CardCode code) {
  const int count = static_cast<int>(pile.size() / 3);
  for (int i = 0; i < count; ++i) {
    if (CardAt(pile, i) == code) return i;
  }
  return -1;
}

}  // namespace quillon
