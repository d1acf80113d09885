// The list of known codes: its format, its matching rule and the checked-in file itself.
#include "tools/catalogue/known_codes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/implemented_codes.h"

namespace quillon::catalogue {
namespace {

TEST(KnownCodes, NarrowestEntryWinsAndOtherTakesTheRest) {
  Diagnostics diagnostics;
  // The wide range is listed before the single code 5 that lies inside it, so taking the first
  // entry that fits would give the wrong label for 5.
  const KnownCodes codes = ParseKnownCodes(
      "codes", "area\trun\t14\n0..32767\tlength\n5\tfive\nother\tnegative\n", diagnostics);
  ASSERT_TRUE(diagnostics.Empty());
  const CodeArea& area = codes.areas.at(0);
  EXPECT_EQ(area.parameters, std::vector<int>{14});
  EXPECT_EQ(area.Match(5)->label, "5");
  EXPECT_EQ(area.Match(6)->label, "0..32767");
  // -3 lies in neither 0..32767 nor 5, so the entry "other" takes it.
  EXPECT_EQ(area.Match(-3)->label, "other");
}

TEST(KnownCodes, AreaWithoutOtherKnowsOnlyItsCodes) {
  Diagnostics diagnostics;
  // Parameter ranges are written with a hyphen and code ranges with two dots. The parameters "1
  // 87-89" are a single number and a range, which is stored number by number as 1, 87, 88, 89.
  const KnownCodes codes =
      ParseKnownCodes("codes", "area\tmodes\t1 87-89\n0\tnone\n2..3\tsome\n", diagnostics);
  ASSERT_TRUE(diagnostics.Empty());
  EXPECT_EQ(codes.areas.at(0).parameters, (std::vector<int>{1, 87, 88, 89}));
  // 1 falls in the gap between 0 and 2..3, and 4 lies just past the end. With no "other" entry to
  // take them, Match answers null, which callers must check before reading a label.
  EXPECT_EQ(codes.areas[0].Match(1), nullptr);
  EXPECT_EQ(codes.areas[0].Match(4), nullptr);
  EXPECT_NE(codes.areas[0].Match(3), nullptr);
}

struct MalformedCase {
  std::string text;
  std::string message;  // "codes:line: message"
};

// GoogleTest finds this overload by argument type and names a failing case by its expected message
// instead of dumping the bytes of the struct.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.message; }

class MalformedCodesTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedCodesTest, IsReportedWithItsLine) {
  Diagnostics diagnostics;
  ParseKnownCodes("codes", GetParam().text, diagnostics);
  // Each text holds one mistake and must give exactly one message. The assertion also guards the
  // access to element 0 below.
  ASSERT_EQ(diagnostics.List().size(), 1u);
  EXPECT_EQ(FormatDiagnostic(diagnostics.List()[0]), GetParam().message);
}

const MalformedCase kMalformed[] = {
    {"1\tcode before any area\n", "codes:1: a code before the first area"},
    {"# comment\narea\tno parameters\n", "codes:2: expected 'area<TAB>name<TAB>parameters'"},
    {"area\tx\t600\n", "codes:1: 600 is outside 1..503"},
    {"area\tx\t12-10\n", "codes:1: '12-10' is not a parameter range"},
    {"area\tx\t1\n9..3\tbackwards\n", "codes:2: '9..3' is not a code range"},
    {"area\tx\t1\n1..y\tnot a number\n", "codes:2: 'y' is not a number"},
    {"area\tx\t1\n7\n", "codes:2: expected 'code<TAB>meaning'"},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, MalformedCodesTest, ::testing::ValuesIn(kMalformed));

TEST(KnownCodes, CheckedInListReadsCleanlyAndCoversTheCodedParameters) {
  Diagnostics diagnostics;
  const auto codes = ReadKnownCodes(QUILLON_KNOWN_CODES_FILE, diagnostics);
  ASSERT_TRUE(codes);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(diagnostics.Empty()) << FormatDiagnostic(diagnostics.List().front());
  const auto covers = [&](int parameter) {
    return std::any_of(codes->areas.begin(), codes->areas.end(), [&](const CodeArea& area) {
      return std::find(area.parameters.begin(), area.parameters.end(), parameter) !=
             area.parameters.end();
    });
  };
  // Special kind, base mode, run order and carrying, spreading, deal type, redeal, space filling,
  // a foundation and a column entry of every per-pile code, reserve rules and stock deals, layout.
  for (int parameter :
       {54,  1,   2,   14,  15,  3,   4,   5,   36,  17,  25,  55,  70,  87,  102, 103,
        118, 135, 174, 215, 254, 335, 346, 295, 334, 347, 358, 362, 364, 366, 369, 371}) {
    EXPECT_TRUE(covers(parameter)) << "parameter " << parameter;
  }
}

// The engine's list of what it carries out and the compiler's list of codes name the same areas,
// and every code the engine carries out has a meaning in the list.
TEST(KnownCodes, TheEngineCarriesOutOnlyListedCodesOfListedAreas) {
  Diagnostics diagnostics;
  const auto codes = ReadKnownCodes(QUILLON_KNOWN_CODES_FILE, diagnostics);
  ASSERT_TRUE(codes.has_value());
  // The names are compared in both directions: first each area of the list must be known to the
  // engine, then each area of the engine must be in the list.
  for (const CodeArea& area : codes->areas) {
    const auto& engine = quillon::ImplementedAreas();
    EXPECT_TRUE(std::any_of(engine.begin(), engine.end(),
                            [&](const quillon::ImplementedArea& a) { return a.name == area.name; }))
        << "the engine says nothing of the " << area.name;
  }
  for (const quillon::ImplementedArea& implemented : quillon::ImplementedAreas()) {
    const auto area = std::find_if(codes->areas.begin(), codes->areas.end(),
                                   [&](const CodeArea& a) { return a.name == implemented.name; });
    // Must be an assertion that ends the test, because the iterator is dereferenced in the loop
    // below.
    ASSERT_NE(area, codes->areas.end()) << implemented.name << " is no area of the list";
    for (const quillon::CodeSpan& span : implemented.codes) {
      // A span is checked by its two ends; the codes between them are not looked up.
      for (const int value : {span.low, span.high}) {
        EXPECT_NE(area->Match(value), nullptr) << implemented.name << " code " << value;
      }
    }
  }
  // An unlisted area name is answered with false, just like a code the engine does not carry out.
  EXPECT_FALSE(quillon::EngineImplements("special kinds", 9));
  EXPECT_TRUE(quillon::EngineImplements("rule codes", 7)) << "the waiving pile";
  EXPECT_FALSE(quillon::EngineImplements("no such area", 0));
}

}  // namespace
}  // namespace quillon::catalogue
