#include "engine/game_clock.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

constexpr int At(int h, int m, int s) { return h * 3600 + m * 60 + s; }

TEST(GameClock, CountsFromTheStartAndPastMidnightLeavesOutTheLastSecondOfTheDay) {
  const struct {
    int start, now, shown;
  } cases[] = {
      {At(10, 0, 0), At(10, 0, 0), 0},
      {At(10, 0, 0), At(11, 2, 3), At(1, 2, 3)},
      {At(23, 59, 30), At(23, 59, 59), 29},
      {At(23, 59, 30), At(0, 0, 10), 39},  // 23:59:59 - 23:59:30, then 00:00:10 - 00:00:00
      {At(23, 59, 59), At(0, 0, 0), 0},
      {At(12, 0, 0), At(11, 0, 0), At(22, 59, 59)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ElapsedClockSeconds(c.start, c.now), c.shown) << c.start << " " << c.now;
}

}  // namespace
}  // namespace quillon
