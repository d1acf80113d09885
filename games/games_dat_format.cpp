/*
 * Cuts fixed fields out of GAMES.DAT lines and computes the hash text that checks them.
 */
#include "games/games_dat_format.h"

#include <cstdint>

namespace quillon::gamesdat {

std::string_view FieldText(std::string_view line, Field field) {
  const auto start = static_cast<std::size_t>(field.position - 1);
  // Positions count from 1; substr shortens a field that the line cuts off.
  if (field.position < 1 || start >= line.size()) return {};
  return line.substr(start, static_cast<std::size_t>(field.width));
}

std::string CheckLine(const std::vector<std::string>& linesBefore) {
  constexpr std::uint32_t Offset = 2166136261u;
  constexpr std::uint32_t Prime = 16777619u;
  std::uint32_t hash = Offset;
  const auto add = [&](unsigned char c) { hash = (hash ^ c) * Prime; };
  for (const std::string& line : linesBefore) {
    for (const char c : line) add(static_cast<unsigned char>(c));
    add('\n');
  }
  static constexpr char Digits[] = "0123456789abcdef";
  std::string text(8, '0');
  // Fills from the right, lowest four bits first, so leading zeros are kept.
  for (int i = 7; i >= 0; --i, hash >>= 4) text[static_cast<std::size_t>(i)] = Digits[hash & 0xf];
  return text;
}

}  // namespace quillon::gamesdat
