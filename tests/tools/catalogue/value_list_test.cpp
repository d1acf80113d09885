// Parameter values: blank-separated integers with N*V repeats, within the 16-bit range.
#include "tools/catalogue/value_list.h"

#include <gtest/gtest.h>

namespace quillon::catalogue {
namespace {

struct ListCase {
  std::string text;
  // Emptiness marks a rejected text, so a case cannot expect an accepted list without values.
  std::vector<int> values;  // empty: rejected with `error`
  std::string error;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }

class ValueListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ValueListTest, ParsesOrExplains) {
  const ListCase& c = GetParam();
  std::string error;
  const auto values = ParseValueList(c.text, error);
  if (c.values.empty()) {
    EXPECT_FALSE(values);
    EXPECT_EQ(error, c.error);
  } else {
    // Stops the test before the dereference below when the text was rejected.
    ASSERT_TRUE(values) << error;
    EXPECT_EQ(*values, c.values);
  }
}

// In N*V the count comes first: "3*0 1" gives three zeros and a 1. The count has its own limit,
// 503, so 504 is refused although the value 1 is fine. In "2*" nothing follows the star, hence the
// empty quotes in the message.
const ListCase kLists[] = {
    {"6 6 5", {6, 6, 5}, ""},
    {"3*0 1", {0, 0, 0, 1}, ""},
    {"  -1\t2*-32768 32767 ", {-1, -32768, -32768, 32767}, ""},
    {"", {}, "a value is missing"},
    {"1 x", {}, "'x' is not a number"},
    {"+5", {}, "'+5' is not a number"},
    {"32768", {}, "32768 is outside -32768..32767"},
    {"2*", {}, "'' is not a number"},
    {"504*1", {}, "in '504*1': repeat count 504 is outside 1..503"},
    {"a*1", {}, "in 'a*1': repeat count 'a' is not a number"},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, ValueListTest, ::testing::ValuesIn(kLists));

}  // namespace
}  // namespace quillon::catalogue
