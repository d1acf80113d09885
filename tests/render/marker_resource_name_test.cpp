#include "render/marker_resource_name.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(MarkerResourceName, EveryKeywordNamesItsMarker) {
  struct Case {
    std::string_view keyword;
    std::string_view resource;
  };
  for (const Case& c :
       {Case{"deck", "DB011"}, Case{"stockvisible", "WB_WASTE"}, Case{"firsttableauall", "WB004"},
        Case{"stockup", "WB022"}, Case{"stockdown", "WB005"}, Case{"stockstop", "WB008"},
        Case{"foundation", "WB004"}, Case{"foundationa", "WB010"}, Case{"foundation2", "WB012"},
        Case{"foundation5", "WB015"}, Case{"foundation10", "WB020"}, Case{"foundation11", "WB006"},
        Case{"foundation12", "WB003"}, Case{"foundation13", "WB011"},
        Case{"position", "WB_TABLEAU"}, Case{"emptyposition", "WB001"},
        Case{"emptypositionjqk", "WB009"},
        // Keywords are found whatever their case.
        Case{"StockUp", "WB022"}, Case{"FOUNDATIONA", "WB010"},
        Case{"EmptyPositionJQK", "WB009"}}) {
    EXPECT_EQ(MarkerResourceName(c.keyword, 'B', "011"), std::optional<std::string>(c.resource))
        << c.keyword;
  }
}

TEST(MarkerResourceName, SizeLetterAndDeckNumberGoIntoTheName) {
  EXPECT_EQ(MarkerResourceName("deck", 'X', "007"), "DX007");
  EXPECT_EQ(MarkerResourceName("position", 'M', "007"), "WM_TABLEAU");
  EXPECT_EQ(MarkerResourceName("foundation7", 'S', "011"), "WS017");
}

TEST(MarkerResourceName, UnknownKeywordsNameNothing) {
  for (std::string_view keyword : {"", "foundation1", "foundation14", "foundation02",
                                   "foundation 2", "decks", "stock", " deck", "position2"}) {
    EXPECT_FALSE(MarkerResourceName(keyword, 'B', "011")) << '"' << keyword << '"';
  }
}

}  // namespace
}  // namespace quillon
