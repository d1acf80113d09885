#include "tools/catalogue/value_list.h"

#include <sstream>

#include "core/game_params.h"
#include "core/text.h"

namespace quillon::catalogue {

namespace {

// More repetitions than this can fill no run of parameters.
constexpr int kMostRepetitions = GameParamCount - 1;

bool AppendToken(std::string_view token, std::vector<int>& values, std::string& error) {
  const auto star = token.find('*');
  if (star == std::string_view::npos) {
    const auto value = ParseBoundedInteger(token, LowestValue, HighestValue, error);
    if (value) values.push_back(*value);
    return value.has_value();
  }
  const auto count = ParseBoundedInteger(token.substr(0, star), 1, kMostRepetitions, error);
  if (!count) {
    error = "in '" + std::string(token) + "': repeat count " + error;
    return false;
  }
  const auto value = ParseBoundedInteger(token.substr(star + 1), LowestValue, HighestValue, error);
  if (value) values.insert(values.end(), static_cast<std::size_t>(*count), *value);
  return value.has_value();
}

}  // namespace

std::optional<int> ParseBoundedInteger(std::string_view text, int low, int high,
                                       std::string& error) {
  long long value = 0;
  if (text.starts_with('+') || !ParseInteger(text, value)) {
    error = "'" + std::string(text) + "' is not a number";
    return std::nullopt;
  }
  if (value < low || value > high) {
    error =
        std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high);
    return std::nullopt;
  }
  return static_cast<int>(value);
}

std::optional<std::vector<int>> ParseValueList(std::string_view text, std::string& error) {
  std::vector<int> values;
  std::istringstream tokens{std::string(text)};
  std::string token;
  while (tokens >> token) {
    if (!AppendToken(token, values, error)) return std::nullopt;
  }
  if (values.empty()) {
    error = "a value is missing";
    return std::nullopt;
  }
  return values;
}

}  // namespace quillon::catalogue
