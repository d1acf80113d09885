/*
 * Checks which picture an empty pile is given, without loading or drawing one. Tests set game
 * parameters on a table, call ChooseEmptyMarker with a pile kind, an index and a card size class,
 * and compare the returned source and name. Most expectations are rows of a table of cases, and a
 * new Table per row keeps parameters from leaking into the next.
 */
#include "render/empty_marker.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using Source = MarkerChoice::Source;

MarkerChoice Keyword(const char* name) { return {Source::Keyword, name}; }

struct StockCase {
  int passes;      // the game's passes through the stock (-1 unlimited)
  int redealKind;  // >= 1: the game's own redeal
  int pass;        // the current pass
  int wasteCards;
  MarkerChoice stock;
  // Compared only for a game with its own redeal or with no passes at all; in the other rows the
  // waste must give no marker.
  MarkerChoice waste;
};

TEST(EmptyMarkerTest, StockAndWasteShowWhetherARedealIsLeft) {
  // The pass is compared with the number of passes: 1 of 3 leaves a redeal, 3 of 3 does not. One
  // waste card is too few to turn over, yet a game with its own redeal shows the redeal marker
  // even with an empty waste.
  const StockCase cases[] = {
      {-1, 0, 5, 3, Keyword("stockup"), Keyword("stockup")},     // unlimited
      {3, 0, 1, 3, Keyword("stockup"), Keyword("stockup")},      // redeals left
      {3, 0, 3, 3, Keyword("stockstop"), Keyword("stockstop")},  // after the last redeal
      {3, 0, 1, 1, Keyword("stockstop"), Keyword("stockup")},    // nothing to turn over
      {0, 0, 1, 3, Keyword("stockstop"), Keyword("stockstop")},  // no redeal at all
      {3, 4, 1, 0, Keyword("stockup"), Keyword("stockup")},      // the game's own redeal
      {3, 4, 3, 0, Keyword("stockstop"), Keyword("stockstop")},
  };
  for (const StockCase& c : cases) {
    Table table;
    table.SetParam(gp::StockPasses, c.passes);
    table.SetParam(gp::RedealKind, c.redealKind);
    table.mainGame.SetWord(word::CurrentPass, c.pass);
    table.piles.StockList[WasteIndex] =
        std::string(static_cast<std::size_t>(3 * c.wasteCards), '1');
    SCOPED_TRACE(::testing::Message() << "passes " << c.passes << " kind " << c.redealKind
                                      << " pass " << c.pass << " waste " << c.wasteCards);
    EXPECT_EQ(ChooseEmptyMarker(table, MarkerPileKind::Stock, 0, 'B'), c.stock);
    const MarkerChoice waste = ChooseEmptyMarker(table, MarkerPileKind::Waste, 0, 'B');
    if (c.redealKind < 1 && c.passes != 0) {
      EXPECT_EQ(waste.source, Source::None);  // an ordinary waste shows no marker
    } else {
      EXPECT_EQ(waste, c.waste);
    }
  }
}

TEST(EmptyMarkerTest, SpecialStocksAndWasteSpotsHaveTheirOwnPictures) {
  Table table;
  table.SetParam(gp::SpecialGame, 45);
  EXPECT_EQ(ChooseEmptyMarker(table, MarkerPileKind::Stock, 0, 'M'),
            (MarkerChoice{Source::Resource, "WM021"}));
  // The special game number stays set from above; the drawing parameter alone is added, and both
  // waste kinds change to the same picture.
  table.SetParam(gp::StockDrawing, 1);
  EXPECT_EQ(ChooseEmptyMarker(table, MarkerPileKind::Waste, 0, 'B'), Keyword("stockvisible"));
  EXPECT_EQ(ChooseEmptyMarker(table, MarkerPileKind::SecondWaste, 0, 'B'), Keyword("stockvisible"));
  EXPECT_EQ(ChooseEmptyMarker(table, MarkerPileKind::EmptyPlace, 0, 'B').source, Source::None);
}

TEST(EmptyMarkerTest, FoundationsAndColumnsShowTheRankThatStartsThem) {
  struct Case {
    int rank;
    MarkerChoice foundation;
    MarkerChoice column;
  };
  // Different rank numbers can share a picture: 1 and 85 give the same one, as do 13 and 64.
  // Foundations and columns part ways only for 97, -1, 0 and 94.
  const Case cases[] = {
      {1, Keyword("foundationa"), Keyword("foundationa")},
      {85, Keyword("foundationa"), Keyword("foundationa")},
      {90, Keyword("foundation2"), Keyword("foundation2")},
      {7, Keyword("foundation7"), Keyword("foundation7")},
      {64, Keyword("foundation13"), Keyword("foundation13")},
      {13, Keyword("foundation13"), Keyword("foundation13")},
      {97, Keyword("foundation"), Keyword("firsttableauall")},
      {-1, Keyword("foundation"), Keyword("firsttableauall")},
      {0, Keyword("foundation"), Keyword("position")},
      {94, MarkerChoice{Source::Background, ""}, Keyword("firsttableauall")},
  };
  for (const Case& c : cases) {
    Table table;
    // Parameters of one kind lie in a row, one per pile, so the offset must equal the index passed
    // below. Indices other than 0 show that the pile's own entry is read rather than the first.
    table.SetParam(gp::FoundationBaseRank + 3, c.rank);
    table.SetParam(gp::TableauBaseRank + 5, c.rank);
    EXPECT_EQ(ChooseEmptyMarker(table, MarkerPileKind::Foundation, 3, 'B'), c.foundation) << c.rank;
    EXPECT_EQ(ChooseEmptyMarker(table, MarkerPileKind::Tableau, 5, 'B'), c.column) << c.rank;
  }
  Table table;
  // The rule wins over the base rank: rank 1 alone would give "foundationa".
  table.SetParam(gp::FoundationRule + 2, 10);
  table.SetParam(gp::FoundationBaseRank + 2, 1);
  EXPECT_EQ(ChooseEmptyMarker(table, MarkerPileKind::Foundation, 2, 'B'), Keyword("foundation12"));
}

TEST(EmptyMarkerTest, ReservesFollowTheirTypeAndTheFirstReserve) {
  struct Case {
    int first;
    int own;
    MarkerChoice marker;
  };
  // A reserve's own value of 4 decides even when the first reserve holds 9. With an own value of 0
  // the first reserve's 8 or 9 chooses the picture, and with both at 0 the plain empty position is
  // left.
  const Case cases[] = {
      {0, 4, Keyword("position")},
      {9, 4, Keyword("position")},
      {9, 0, MarkerChoice{Source::EmptyJqk, ""}},
      {8, 0, Keyword("foundation13")},
      {0, 88, Keyword("foundation11")},
      {0, 119, Keyword("foundation12")},
      {0, 90, Keyword("foundation13")},
      {0, 107, Keyword("foundationa")},
      {0, 0, Keyword("emptyposition")},
  };
  for (const Case& c : cases) {
    Table table;
    table.SetParam(gp::ReserveRule, c.first);
    // The tested reserve has index 1, so its own rule is the entry after the first reserve's.
    table.SetParam(gp::ReserveRule + 1, c.own);
    EXPECT_EQ(ChooseEmptyMarker(table, MarkerPileKind::Reserve, 1, 'B'), c.marker)
        << c.first << "/" << c.own;
  }
}

}  // namespace
}  // namespace quillon
