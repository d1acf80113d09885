// The customize dialog of the real program under Xvfb, driven with the keyboard as a player
// would: another card back and another background, seen on the screen at once and again after
// a restart.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "engine/pile_geometry.h"
#include "program_under_xvfb.h"
#include "store/profile_file.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;

class CustomizeEndToEnd : public EndToEnd {
 protected:
  // The middle of the stock (face-down cards: the back) and a point of bare cloth below the
  // columns, on the screen.
  void FindProbes(const Report& report) {
    auto expected = std::make_unique<ExpectedTable>();
    BuildExpected(*expected, report, CfgPath());
    const PilePoint stock = PileBase(expected->table, {PileGroup::Stock, StockIndex});
    stockMiddle_ = report.origin +
                   QPoint(stock.x + expected->card.width / 2, stock.y + expected->card.height / 2);
    // Between the stock and the first foundation, in the upper part (the fade darkens the rest).
    cloth_ = report.origin +
             QPoint(stock.x + expected->card.width + 30, stock.y + expected->card.height / 2);
  }
  QPoint stockMiddle_;
  QPoint cloth_;
};

TEST_F(CustomizeEndToEnd, AnotherBackAndBackgroundShowAtOnceAndAfterARestart) {
  SeedKnownPlayers();
  StartProgram();
  const auto report = ReadReport(ReportPath());
  ASSERT_TRUE(report);
  FindProbes(*report);
  const QImage before =
      Screenshot("customize-before.png",
                 QPoint(report->origin.x() + 2, report->origin.y() + report->area.top + 2));
  ASSERT_FALSE(before.isNull());
  // The standard back is blue; the last back of the tree is a cream one.
  const auto cream = [](QRgb pixel) { return qRed(pixel) > qBlue(pixel) + 30; };
  EXPECT_FALSE(cream(before.pixel(stockMiddle_)));

  XDoTool({"windowfocus", "--sync", window_});
  XDoTool({"key", "ctrl+u"});
  ASSERT_TRUE(WaitFor(
      [&] {
        return XDoTool({"search", "--onlyvisible", "--name", "Customize"}).exitCode == 0;
      },
      10s))
      << "the customize dialog did not open";
  // The last back of the tree and the last background, then OK.
  XDoTool({"key", "alt+d", "End"});
  XDoTool({"key", "alt+b", "End"});
  XDoTool({"key", "Return"});
  const QString shotPath = QString(QUILLON_ARTIFACT_DIR) + "/customize-after.png";
  QImage after;
  ASSERT_TRUE(WaitFor(
      [&] {
        after = ScreenshotNow(shotPath);
        return !after.isNull() && !IsGreen(after.pixel(cloth_)) && cream(after.pixel(stockMiddle_));
      },
      10s))
      << "the cloth is still green or the stock shows the old back";
  const ProfileFile profile(CfgPath());
  EXPECT_FALSE(profile.ReadString("Preference", "Additional_Deck", "").empty());
  EXPECT_FALSE(profile.ReadString("Preference", "Additional_Background", "").empty());
  CloseThroughTheMenu();

  StartProgram();
  QImage again;
  ASSERT_TRUE(WaitFor(
      [&] {
        again = ScreenshotNow(QString(QUILLON_ARTIFACT_DIR) + "/customize-restart.png");
        return !again.isNull() && cream(again.pixel(stockMiddle_));
      },
      10s))
      << "the restart forgot the back";
  EXPECT_FALSE(IsGreen(again.pixel(cloth_))) << "the restart forgot the background";
  CloseThroughTheMenu();
}

// The most runs of light (card face) pixels at least `minimum` long on one row of the area.
int MostFacesOnARow(const QImage& shot, const QRect& area, int minimum) {
  int most = 0;
  for (int y = area.top(); y <= area.bottom(); y += 2) {
    int runs = 0;
    int length = 0;
    for (int x = area.left(); x <= area.right() + 1; ++x) {
      const bool light = x <= area.right() && qGray(shot.pixel(x, y)) > 200;
      if (light) {
        ++length;
        continue;
      }
      if (length >= minimum) ++runs;
      length = 0;
    }
    most = std::max(most, runs);
  }
  return most;
}

// Spider's ten columns in a 640 x 480 window: the cards shrink until all ten show.
TEST_F(EndToEnd, ASmallWindowShowsAllTenColumnsOfSpiderWithFittedCards) {
  SeedKnownPlayers();
  StartProgram();
  XDoTool({"windowsize", "--sync", window_, "640", "480"});
  // "X=50", "Y=50", ... one per line.
  QRect window(0, 0, 640, 480);
  for (const QString& line :
       XDoTool({"getwindowgeometry", "--shell", window_}).output.split('\n')) {
    if (line.startsWith("X=")) window.moveLeft(line.mid(2).toInt());
    if (line.startsWith("Y=")) window.moveTop(line.mid(2).toInt());
  }
  QImage shot;
  const bool allTen = WaitFor(
      [&] {
        shot = ScreenshotNow(QString(QUILLON_ARTIFACT_DIR) + "/spider-640x480.png");
        return !shot.isNull() && MostFacesOnARow(shot, window.intersected(shot.rect()), 30) == 10;
      },
      10s);
  EXPECT_TRUE(allTen) << "not ten columns of faces inside the window";
  CloseThroughTheMenu();
}

}  // namespace
}  // namespace quillon
