// The solvability table: rows written in game order under the header, read back for the next
// run to replace, and a malformed file refused with its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/solvability/solvability_table.h"

namespace quillon {
namespace {

std::string TablePath() {
  return (std::filesystem::temp_directory_path() /
          ("quillon-solvability-test-" + std::to_string(::getpid()) + ".tsv"))
      .string();
}

TEST(SolvabilityTable, RowsAreWrittenInGameOrderAndReadBack) {
  SolvabilityRow freecell{6, "FreeCell", 4, 3, 0, 1, 120, 15, 1000, 2000};
  SolvabilityRow klondike{1, "Klondike (draw three)", 4, 2, 1, 1, 900, 30, 1000, 0};
  EXPECT_EQ(RowText(freecell), "6\tFreeCell\t4\t3\t0\t1\t0.750\t0.250\t120\t15\t1000\t2000");
  const std::string path = TablePath();
  ASSERT_FALSE(WriteRows(path, {RowText(freecell), RowText(klondike)}).has_value());
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), std::string(SolvabilityHeader) + "\n" + RowText(klondike) + "\n" +
                            RowText(freecell) + "\n");
  std::vector<std::string> rows;
  ASSERT_FALSE(ReadRows(path, rows).has_value());
  EXPECT_EQ(rows, (std::vector<std::string>{RowText(klondike), RowText(freecell)}));
  std::filesystem::remove(path);
}

TEST(SolvabilityTable, AMissingFileHasNoRowsAndABadLineIsRefused) {
  const std::string path = TablePath();
  std::vector<std::string> rows;
  EXPECT_FALSE(ReadRows(path, rows).has_value());
  EXPECT_TRUE(rows.empty());
  std::ofstream(path) << SolvabilityHeader << "\n6\tFreeCell\n#\tnot a row\n";
  const auto error = ReadRows(path, rows);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, path + ":3: not a row of the solvability table");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace quillon
