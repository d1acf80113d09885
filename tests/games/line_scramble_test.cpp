// The stored form of GAMES.DAT lines: a reversible substitution of the printable characters.
#include "games/line_scramble.h"

#include <gtest/gtest.h>

#include <set>

namespace quillon {
namespace {

std::string Printable() {
  std::string all;
  for (char c = ' '; c <= '~'; ++c) all += c;
  return all;
}

TEST(LineScramble, IsAReversibleSubstitutionOfThePrintableCharacters) {
  const std::string plain = Printable();
  const std::string stored = LineScramble(plain);
  ASSERT_EQ(stored.size(), plain.size());
  EXPECT_EQ(std::set<char>(stored.begin(), stored.end()).size(), plain.size());
  EXPECT_EQ(LineUnscramble(stored), plain);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (plain[i] == '[') {
      EXPECT_EQ(stored[i], '[');  // a stored line never looks like a section header by accident
    } else {
      EXPECT_NE(stored[i], plain[i]) << "'" << plain[i] << "' is stored as itself";
    }
  }
}

TEST(LineScramble, LeavesOtherCharactersAlone) {
  const std::string other = "\t\r\n\x7f\xe9";
  EXPECT_EQ(LineScramble(other), other);
  EXPECT_EQ(LineUnscramble(other), other);
}

}  // namespace
}  // namespace quillon
