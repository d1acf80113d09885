#include "games/line_scramble.h"

#include <array>

namespace quillon {

namespace {

constexpr char kFirst = ' ';
constexpr char kLast = '~';
constexpr int kRange = kLast - kFirst + 1;

// Stored form of each plain character from the blank to the tilde.
constexpr std::string_view kStored =
    "`Sfag!mn}/)&-#y~*L.1c8,oKt0+7x4EJ\"RvO2;UFV6slq<ehk3u@=>9dQP[A%BrzM'DTb|N(:i_jpX? "
    "$IGC]w{\\H^5YWZ";
static_assert(kStored.size() == kRange);

using Substitution = std::array<char, kRange>;

constexpr Substitution ForwardTable() {
  Substitution table{};
  for (int i = 0; i < kRange; ++i) table[i] = kStored[i];
  return table;
}

constexpr Substitution InverseTable() {
  Substitution table{};
  for (int i = 0; i < kRange; ++i) table[kStored[i] - kFirst] = static_cast<char>(kFirst + i);
  return table;
}

constexpr Substitution kForward = ForwardTable();
constexpr Substitution kInverse = InverseTable();

std::string Substitute(std::string_view text, const Substitution& table) {
  std::string result(text);
  for (char& c : result) {
    if (c >= kFirst && c <= kLast) c = table[c - kFirst];
  }
  return result;
}

}  // namespace

std::string LineScramble(std::string_view plain) { return Substitute(plain, kForward); }

std::string LineUnscramble(std::string_view stored) { return Substitute(stored, kInverse); }

}  // namespace quillon
