#include "store/internet_counters.h"

#include <algorithm>
#include <array>

#include "core/text.h"

namespace quillon {

namespace {
constexpr std::string_view ScrambleKey = "4071";
constexpr int MixedLength = 10;
constexpr int CheckLength = 6;
constexpr int CheckModulus = 999983;

// Where the count's digits stand among the ten mixed characters (0-based); the rest are random.
constexpr std::array<int, 6> WinsDigits{1, 2, 4, 5, 7, 8};
constexpr std::array<int, 6> LossesDigits{2, 3, 5, 6, 8, 9};

const std::array<int, 6>& DigitPlaces(bool wins) { return wins ? WinsDigits : LossesDigits; }

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

std::string Scramble(std::string_view plain) {
  std::string stored(plain);
  for (std::size_t i = 0; i < stored.size(); ++i) {
    stored[i] = static_cast<char>(stored[i] + ScrambleKey[i % ScrambleKey.size()]);
  }
  return stored;
}

std::string Unscramble(std::string_view stored) {
  std::string plain(stored);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    plain[i] = static_cast<char>(plain[i] - ScrambleKey[i % ScrambleKey.size()]);
  }
  return plain;
}

std::string CheckNumber(std::string_view text) {
  long long sum = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const long long code = static_cast<unsigned char>(text[i]);
    sum = (sum + code * static_cast<long long>(i * 37 + 11) + code * code) % CheckModulus;
  }
  return ZeroFilled(sum == 0 ? 1 : sum, CheckLength);
}

std::string WinsKey(int game) { return "GW-" + ZeroFilled(game, 4); }
std::string LossesKey(int game) { return "GL-" + ZeroFilled(game, 4); }

std::string MissingValue() { return Scramble(std::string(InternetValueLength, '0')); }

std::string StoredCount(std::string_view key, long long count, bool wins,
                        const std::function<int()>& randomDigit) {
  const std::string digits = ZeroFilled(std::clamp(count, 0LL, 999999LL), 6);
  std::string mixed(MixedLength, '0');
  for (char& c : mixed) c = static_cast<char>('0' + std::clamp(randomDigit(), 0, 8));
  const auto& places = DigitPlaces(wins);
  for (std::size_t i = 0; i < places.size(); ++i) mixed[places[i]] = digits[i];
  std::string plain = mixed + CheckNumber(std::string(key) + mixed);
  plain.resize(InternetValueLength, '0');
  return Scramble(plain);
}

std::optional<long long> ReadStoredCount(std::string_view key, std::string_view stored, bool wins) {
  if (stored.size() != static_cast<std::size_t>(InternetValueLength)) return std::nullopt;
  const std::string plain = Unscramble(stored);
  if (!AllDigits(plain)) return std::nullopt;
  const std::string mixed = plain.substr(0, MixedLength);
  const std::string check = plain.substr(MixedLength, CheckLength);
  const std::string padding = plain.substr(MixedLength + CheckLength);
  if (padding.find_first_not_of('0') != std::string::npos) return std::nullopt;
  std::string digits;
  for (int place : DigitPlaces(wins)) digits += mixed[static_cast<std::size_t>(place)];
  long long count = 0;
  ParseInteger(digits, count);
  // A value never written is all zeros; every written one carries its check number.
  if (count == 0 && check == "000000") {
    if (mixed.find_first_not_of('0') != std::string::npos) return std::nullopt;
    return 0;
  }
  if (check != CheckNumber(std::string(key) + mixed)) return std::nullopt;
  return count;
}

}  // namespace quillon
