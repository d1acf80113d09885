// The real program under Xvfb with a fresh home: the window appears with the configured game
// dealt where the layout puts it, closes through its own menu and comes back with the same deal.
// The screenshots stay in the build tree (tests/app/artifacts).
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "core/pile_string.h"
#include "engine/saved_game.h"
#include "program_under_xvfb.h"
#include "saved_deal.h"
#include "store/profile_file.h"
#include "store/replacement_file.h"
#include "store/statistics_reader.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;

struct PileOnScreen {
  QRect base;      // where the layout puts the pile (screen coordinates)
  QRect occupied;  // all that its cards, edges or marker may cover
  bool hasCards;
  bool topFaceUp;
  bool spreads;  // a tableau column: its cards run down from the base, which never moves
};

// Every pile the layout puts on the table; empty ones show their marker.
std::vector<PileOnScreen> PilesOnTable(const ExpectedTable& expected, QPoint origin,
                                       const QImage& shot) {
  const Table& t = expected.table;
  const int cw = expected.card.width;
  const int ch = expected.card.height;
  std::vector<PileOnScreen> piles;
  auto add = [&](PileGroup group, int i, int left, int top) {
    if (left < OffTableLimit || top < OffTableLimit) return;
    const PileString& cards = t.piles.Pile({group, i});
    PileOnScreen pile{QRect(origin.x() + left, origin.y() + top, cw, ch),
                      {},
                      !cards.empty(),
                      !cards.empty() && t.cardTable.IsFaceUp(TopCode(cards)),
                      group == PileGroup::Tableau};
    // A thick pile's cards stand on their edges, a few pixels off the base in any direction.
    pile.occupied = pile.base.adjusted(-22, -22, 22, 22);
    if (pile.spreads && pile.hasCards) {
      // The column runs down to the first cloth pixel below its first card.
      int y = pile.base.bottom();
      while (y < shot.height() - 1 && !IsGreen(shot.pixel(pile.base.center().x(), y))) ++y;
      pile.occupied = pile.base.adjusted(-2, -2, 2, 0);
      pile.occupied.setBottom(y + 2);
    }
    piles.push_back(pile);
  };
  const TMainGame& g = t.mainGame;
  const int foundations = t.Param(gp::Foundations);
  const int columns = t.Param(gp::TableauColumns);
  const int reserves = t.Param(gp::Reserves);
  for (int i = 0; i < StockPileCount; ++i) add(PileGroup::Stock, i, g.StockLeft(i), g.StockTop(i));
  for (int i = 0; i < foundations; ++i)
    add(PileGroup::Foundation, i, g.FoundationLeft(i), g.FoundationTop(i));
  for (int i = 0; i < reserves; ++i) add(PileGroup::Reserve, i, g.ReserveLeft(i), g.ReserveTop(i));
  for (int i = 0; i < columns; ++i) add(PileGroup::Tableau, i, g.TableauLeft(i), g.TableauTop(i));
  return piles;
}

bool Covered(const std::vector<PileOnScreen>& piles, QPoint point) {
  for (const PileOnScreen& pile : piles) {
    if (pile.occupied.contains(point)) return true;
  }
  return false;
}

void CheckTableDrawnWhereTheLayoutSays(const QImage& shot, const Report& report,
                                       const ExpectedTable& expected) {
  ASSERT_FALSE(shot.isNull());
  const std::vector<PileOnScreen> piles = PilesOnTable(expected, report.origin, shot);
  ASSERT_FALSE(piles.empty());
  int faces = 0;
  int columns = 0;
  for (const PileOnScreen& pile : piles) {
    if (!pile.hasCards) continue;
    const QPoint centre = pile.base.center();
    EXPECT_FALSE(IsGreen(shot.pixel(centre))) << "no card at " << centre.x() << "," << centre.y();
    if (!pile.spreads) continue;
    ++columns;
    // The column starts exactly where the layout says: cloth just left of and just above it.
    const QPoint left(pile.base.left() - 3, centre.y());
    const QPoint above(centre.x(), pile.base.top() - 3);
    auto freeOfOthers = [&](QPoint p) {
      for (const PileOnScreen& other : piles) {
        if (&other != &pile && other.occupied.contains(p)) return false;
      }
      return true;
    };
    if (freeOfOthers(left)) {
      EXPECT_TRUE(IsGreen(shot.pixel(left))) << "card left of " << pile.base.x();
    }
    if (freeOfOthers(above)) {
      EXPECT_TRUE(IsGreen(shot.pixel(above))) << "card above " << pile.base.y();
    }
    EXPECT_FALSE(IsGreen(shot.pixel(pile.base.left() + 2, centre.y())))
        << "no card edge at " << pile.base.x();
    if (pile.topFaceUp) {
      const int bottom = pile.occupied.bottom() - 2;
      const QRect top(pile.base.left(), bottom - expected.card.height + 1, expected.card.width,
                      expected.card.height);
      EXPECT_TRUE(LooksLikeAFace(shot, top)) << "no face at " << top.x() << "," << top.y();
      ++faces;
    }
  }
  EXPECT_GT(columns, 0);
  EXPECT_GT(faces, 0);
  // The green cloth everywhere else in the upper part of the table (the fade darkens the rest).
  const int clothBottom =
      report.origin.y() + report.area.top + (report.area.bottom - report.area.top) * 6 / 10;
  int probes = 0;
  for (int y = report.origin.y() + report.area.top + 4; y < clothBottom; y += 24) {
    for (int x = report.origin.x() + 4; x < report.origin.x() + report.area.width - 4; x += 24) {
      if (Covered(piles, {x, y})) continue;
      EXPECT_TRUE(IsGreen(shot.pixel(x, y))) << "no cloth at " << x << "," << y;
      ++probes;
    }
  }
  EXPECT_GT(probes, 100);
}

TEST_F(EndToEnd, ShowsTheDealtGameClosesAndComesBackWithTheSameDeal) {
  SeedLaterStart(18, "0000000004242");
  StartProgram();
  const auto first = ReadReport(ReportPath());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->game, 18);
  ASSERT_EQ(first->deal.size(), 13u);
  // The layout keeps a margin: the top left corner of the table is cloth.
  const QPoint corner = first->origin + QPoint(2, first->area.top + 2);
  const QImage shot = Screenshot("first-start.png", corner);
  const QRect tableRect(first->origin.x(), first->origin.y() + first->area.top, first->area.width,
                        first->area.bottom - first->area.top);
  const QImage firstTable = SettledScreen(tableRect);
  const std::filesystem::path cfg = CfgPath();
  auto expected = std::make_unique<ExpectedTable>();
  BuildExpected(*expected, *first, cfg);
  CheckTableDrawnWhereTheLayoutSays(shot, *first, *expected);
  CloseThroughTheMenu();
  EXPECT_EQ(ProfileFile(cfg).ReadString("Preference", "MainWindowState_Maximized", ""), "N");

  StartProgram();
  const auto second = ReadReport(ReportPath());
  ASSERT_TRUE(second);
  EXPECT_EQ(second->game, first->game);
  EXPECT_EQ(second->deal, first->deal);
  EXPECT_EQ(second->origin, first->origin);
  Screenshot("second-start.png", corner);
  EXPECT_TRUE(SettledScreen(tableRect) == firstTable) << "the table differs after the restart";
  CloseThroughTheMenu();
}

// Closed in the middle of a game, the program comes back with the table as it was left, and its
// undo history still leads back to the deal; the game is counted once, when it is given up.
TEST_F(EndToEnd, AGameClosedMidwayComesBackWithItsMovesAndUndoesToTheDeal) {
  constexpr int Klondike = 0;
  const std::filesystem::path data = CfgPath().parent_path();
  SeedKnownPlayers();
  ASSERT_TRUE(test::WriteSavedDeal(QUILLON_OUTPUT_DIR, data, Klondike, 2024));
  ASSERT_TRUE(ProfileFile(CfgPath()).WriteEntries({{"Preference", "Game", "0"},
                                                   {"Preference", "Deal_Animation", "N"},
                                                   {"Preference", "Cards_Animate", "N"},
                                                   {"Preference", "AutoPlay", "N"}}));
  StartProgram();
  const auto report = ReadReport(ReportPath());
  ASSERT_TRUE(report);
  ASSERT_EQ(report->game, Klondike);
  const QPoint corner = report->origin + QPoint(2, report->area.top + 2);
  const QRect table(report->origin.x(), report->origin.y() + report->area.top, report->area.width,
                    report->area.bottom - report->area.top);
  Screenshot("resume-dealt.png", corner);
  const QImage dealt = SettledScreen(table);
  XDoTool({"windowfocus", "--sync", window_});
  // Space turns the stock: three moves the history keeps.
  for (int i = 0; i < 3; ++i) {
    XDoTool({"key", "space"});
    ASSERT_TRUE(WaitFor([&] { return GrabScreen(table) != dealt; }, 5s)) << "space turned nothing";
  }
  Screenshot("resume-played.png", corner);
  const QImage played = GrabScreen(table);
  ASSERT_NE(played, dealt);
  CloseThroughTheMenu();
  std::string saved;
  ASSERT_TRUE(ReadWholeFile(data / std::string(SavedGameFile), saved)) << "closing kept no game";
  ASSERT_TRUE(SavedGameReader(saved).Ok());

  StartProgram();
  EXPECT_TRUE(WaitFor([&] { return GrabScreen(table) == played; }, 5s))
      << "the table differs after the restart";
  Screenshot("resume-resumed.png", corner);
  XDoTool({"windowfocus", "--sync", window_});
  for (int i = 0; i < 3; ++i) XDoTool({"key", "ctrl+z"});
  EXPECT_TRUE(WaitFor([&] { return GrabScreen(table) == dealt; }, 5s))
      << "undo did not lead back to the deal";
  Screenshot("resume-undone.png", corner);
  // A new deal gives the resumed game up: it is counted now, once.
  XDoTool({"key", "F2"});
  EXPECT_TRUE(
      WaitFor([&] { return ReadGameCounters(data, Klondike, "Player 1").played == 1; }, 5s));
  CloseThroughTheMenu();
  EXPECT_EQ(ReadGameCounters(data, Klondike, "Player 1").played, 1);
}

}  // namespace
}  // namespace quillon
