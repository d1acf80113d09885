#pragma once
// Lower case for the program's single-byte keywords and kinds, compared without regard to case.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace quillon {

inline std::string AsciiLower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace quillon
