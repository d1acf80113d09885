#include "deal/random_generator.h"

#include <gtest/gtest.h>

#include <vector>

#include "deal/deal_number.h"

namespace quillon::test {
namespace {

TEST(RandomGenerator, StepsAsALinearCongruentialGenerator) {
  EXPECT_EQ(NextRandomState(0), 1u);
  EXPECT_EQ(NextRandomState(1), 134775814u);
  EXPECT_EQ(NextRandomState(0xFFFFFFFFu), 4160191484u) << "the product wraps modulo 2^32";
}

TEST(RandomGenerator, DrawsTakeTheHighWordOfTheScaledState) {
  std::uint32_t state = 2796574515u;  // steps to 2^31, the middle of the range
  EXPECT_EQ(RandomBelow(state, 10), 5);
  EXPECT_EQ(state, 0x80000000u);
  state = 0;
  EXPECT_EQ(RandomBelow(state, 1000), 0);
  for (int bound : {1, 0, -7}) {
    state = 2796574515u;
    EXPECT_EQ(RandomBelow(state, bound), 0) << "bound " << bound;
    EXPECT_EQ(state, 0x80000000u) << "a draw always advances the generator";
  }
}

TEST(RandomGenerator, SeedIsTheTimeOfDayInMilliseconds) {
  using namespace std::chrono;
  const sys_days day{year{2026} / 12 / 18};
  const auto now = day + hours{1} + minutes{2} + seconds{3} + milliseconds{456};
  EXPECT_EQ(TimeOfDaySeed(now), ((1u * 60 + 2) * 60 + 3) * 1000 + 456);
  EXPECT_EQ(TimeOfDaySeed(day), 0u);
}

TEST(DealNumber, DrawnNumbersFollowTheSeed) {
  Table table;
  HeadlessTableView view;
  Engine engine{table, view};
  table.randomState = 1;
  // Worked out apart from the program: A = high word of state x 9999999, B likewise with
  // 999999, the deal number A x B.
  const std::vector<std::string> expected = {"0270195687553", "0552883792280", "2140495088670"};
  for (const std::string& number : expected) {
    EXPECT_EQ(DrawDealNumber(engine), number);
    EXPECT_EQ(table.Read(pos::DealNumber), number);
  }
  EXPECT_EQ(view.captionUpdates, 3);
  table.randomState = 0;  // the first factor draws 0
  EXPECT_EQ(DrawDealNumber(engine), "0000000000000");
}

TEST(DealNumber, StoredNumbersAreReadAsThirteenDigits) {
  Table table;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "0000000000000"},
      {"123", "0000000000123"},
      {"1234567890123", "1234567890123"},
      {"987654321012345", "7654321012345"},
      {"12a4", "0000000001204"},
  };
  for (const auto& [stored, digits] : cases) {
    table.Write(pos::DealNumber, stored);
    EXPECT_EQ(DealDigits(table), digits) << "stored \"" << stored << "\"";
  }
  EXPECT_EQ(FormatDealNumber(9999998ULL * 999998ULL), "9999978000004");
}

}  // namespace
}  // namespace quillon::test
