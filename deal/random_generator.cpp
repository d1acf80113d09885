#include "deal/random_generator.h"

namespace quillon {

namespace {
constexpr std::uint32_t Multiplier = 134775813u;
constexpr std::uint32_t Increment = 1u;
constexpr int HighWordShift = 32;
constexpr std::int64_t MillisecondsPerDay = 24LL * 60 * 60 * 1000;
}  // namespace

std::uint32_t NextRandomState(std::uint32_t state) { return state * Multiplier + Increment; }

int RandomBelow(std::uint32_t& state, int bound) {
  state = NextRandomState(state);
  if (bound < 1) return 0;
  const std::uint64_t product =
      static_cast<std::uint64_t>(state) * static_cast<std::uint32_t>(bound);
  return static_cast<int>(product >> HighWordShift);
}

std::uint32_t TimeOfDaySeed(std::chrono::system_clock::time_point now) {
  const auto sinceEpoch =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  std::int64_t ofDay = sinceEpoch % MillisecondsPerDay;
  if (ofDay < 0) ofDay += MillisecondsPerDay;
  return static_cast<std::uint32_t>(ofDay);
}

void SeedRandomGenerator(Table& table) {
  table.randomState = TimeOfDaySeed(std::chrono::system_clock::now());
}

}  // namespace quillon
