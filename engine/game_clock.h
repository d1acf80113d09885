#pragma once
// The game clock counts from the time of day at which the deal was shown.
namespace quillon {

inline constexpr int SecondsPerDay = 24 * 3600;

// The seconds shown at time of day `now` (seconds since midnight) for a clock started at
// `start`. Past midnight the count is (23:59:59 - start) + (now - 00:00:00): the second
// between 23:59:59 and midnight is not counted.
int ElapsedClockSeconds(int start, int now);

}  // namespace quillon
