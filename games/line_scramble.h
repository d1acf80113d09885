#pragma once
// The fixed character substitution under which GAMES.DAT stores its catalogue lines and values.
// It is a bijection of the printable characters 32..126; "[" maps to itself, so a stored line
// starts with "[" only where the plain line does, and the blank maps to a visible character, so
// a stored field never ends in blanks that an editor could strip. Other characters pass unchanged.
#include <string>
#include <string_view>

namespace quillon {

std::string LineScramble(std::string_view plain);
std::string LineUnscramble(std::string_view stored);

}  // namespace quillon
