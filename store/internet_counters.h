#pragma once
// The single-game win and loss counts of Stat_uni.dat, kept scrambled and with a check number
// so that a hand-edited count is noticed. Each stored value is 30 characters: the scrambled form
// of 16 characters (the count's six digits mixed with four random digits, then the check number
// over the key name and those ten characters) followed by 14 zeros.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

inline constexpr int InternetValueLength = 30;
inline constexpr std::string_view InternetCorruptMessage =
    "It appears as if the Internet Single Game Values are incorrect or corrupted.\r"
    "The Internet Single Game Values will be deleted and reset to zero.";

std::string Scramble(std::string_view plain);
std::string Unscramble(std::string_view stored);
// Six digits, never "000000" (that marks a value never written).
std::string CheckNumber(std::string_view text);

// "GW-0018", "GL-0018".
std::string WinsKey(int game);
std::string LossesKey(int game);

// The stored form of a count; `randomDigit` gives digits 0..8.
std::string StoredCount(std::string_view key, long long count, bool wins,
                        const std::function<int()>& randomDigit);
// The count held by a stored value; nothing when it is not one the program wrote.
std::optional<long long> ReadStoredCount(std::string_view key, std::string_view stored, bool wins);
// What a key that is not there reads as.
std::string MissingValue();

}  // namespace quillon
