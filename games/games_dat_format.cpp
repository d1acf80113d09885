#include "games/games_dat_format.h"

namespace quillon::gamesdat {

std::string_view FieldText(std::string_view line, Field field) {
  const auto start = static_cast<std::size_t>(field.position - 1);
  if (field.position < 1 || start >= line.size()) return {};
  return line.substr(start, static_cast<std::size_t>(field.width));
}

}  // namespace quillon::gamesdat
