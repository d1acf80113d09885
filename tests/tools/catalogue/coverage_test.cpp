// The coverage report lists, per area, the codes the games use and those they do not.
#include "tools/catalogue/coverage.h"

#include <gtest/gtest.h>

#include "tests/tools/catalogue/fixture_paths.h"

namespace quillon::catalogue {
namespace {

using testing::CompileFixtures;
using testing::Fixture;

TEST(Coverage, ReportsUsedAndUnusedCodesOfTheGamesInUse) {
  const std::string codesFile = Fixture("coverage/codes.txt");
  const auto compiled = CompileFixtures({"coverage"}, codesFile);
  ASSERT_TRUE(compiled.messages.empty()) << ::testing::PrintToString(compiled.messages);
  Diagnostics diagnostics;
  const auto codes = ReadKnownCodes(codesFile, diagnostics);
  ASSERT_TRUE(codes);
  // Beta's one foundation starts with the first card of a rank; the starts of the foundations
  // the games do not have are not counted, so "other" stays unused.
  EXPECT_EQ(CoverageReport(*codes, compiled.games),
            "run orders: 2 of 3 codes used\n"
            "  used: 0 10\n"
            "  unused: 11\n"
            "foundation starts: 2 of 4 codes used\n"
            "  used: 0 51..63\n"
            "  unused: 91 other\n");
}

}  // namespace
}  // namespace quillon::catalogue
