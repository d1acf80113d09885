#pragma once
// Parameter values of a source line: decimal integers separated by blanks; "N*V" stands for N
// copies of V.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::catalogue {

inline constexpr int LowestValue = -32768;
inline constexpr int HighestValue = 32767;

// The values, or nothing with the reason in `error`.
std::optional<std::vector<int>> ParseValueList(std::string_view text, std::string& error);

// One decimal integer within low..high, or nothing with the reason in `error`.
std::optional<int> ParseBoundedInteger(std::string_view text, int low, int high,
                                       std::string& error);

}  // namespace quillon::catalogue
