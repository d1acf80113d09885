// The real program under Xvfb with a fresh home: the window appears with the configured game
// dealt where the layout puts it, closes through its own menu and comes back with the same deal.
// The screenshots stay in the build tree (tests/app/artifacts).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <chrono>
#include <optional>
#include <thread>

#include "core/pile_string.h"
#include "deal/new_deal.h"
#include "engine/table_view.h"
#include "games/catalogue_reader.h"
#include "games/layout.h"
#include "store/profile_file.h"
#include "store/settings.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

struct ToolResult {
  int exitCode = -1;
  QString output;
};

ToolResult RunTool(const QString& program, const QStringList& arguments, const QString& display) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display);
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(30000)) return {};
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput())};
}

// What the program reports about the table it drew.
struct Report {
  int game = -1;
  std::string deal;
  char cardSize = 'B';
  LayoutArea area;
  QPoint origin;
};

std::optional<Report> ReadReport(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QTextStream in(&file);
  Report report;
  while (!in.atEnd()) {
    const QStringList f = in.readLine().split(' ');
    if (f.size() < 2) continue;
    if (f[0] == "game") report.game = f[1].toInt();
    if (f[0] == "deal") report.deal = f[1].toStdString();
    if (f[0] == "card_size") report.cardSize = f[1].at(0).toLatin1();
    if (f[0] == "area" && f.size() == 9) {
      report.area = {f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt(),
                     f[5].toInt(), f[6].toInt(), f[7].toInt(), f[8].toInt()};
    }
    if (f[0] == "table_origin" && f.size() == 3) report.origin = {f[1].toInt(), f[2].toInt()};
  }
  return report;
}

bool IsGreen(QRgb pixel) {
  return qGreen(pixel) > qRed(pixel) + 20 && qGreen(pixel) > qBlue(pixel) + 20;
}

class Xvfb {
 public:
  bool Start(const QString& program) {
    for (int n = 71; n < 99; ++n) {
      const QString socket = QString("/tmp/.X11-unix/X%1").arg(n);
      if (QFile::exists(QString("/tmp/.X%1-lock").arg(n)) || QFile::exists(socket)) continue;
      display_ = QString(":%1").arg(n);
      server_.start(program, {display_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
      if (!server_.waitForStarted(5000)) return false;
      // The server is ready once its socket exists; it exits at once when the display is taken.
      if (WaitFor([&] { return QFile::exists(socket) || server_.waitForFinished(0); }, 10s) &&
          server_.state() == QProcess::Running) {
        return true;
      }
      Stop();
    }
    return false;
  }
  void Stop() {
    if (server_.state() == QProcess::NotRunning) return;
    // Terminated, not killed: the server removes its lock and socket itself.
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
      server_.kill();
      server_.waitForFinished();
    }
  }
  ~Xvfb() { Stop(); }
  const QString& Display() const { return display_; }

 private:
  QProcess server_;
  QString display_;
};

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    xvfb_ = QStandardPaths::findExecutable("Xvfb");
    xdotool_ = QStandardPaths::findExecutable("xdotool");
    import_ = QStandardPaths::findExecutable("import");
    if (xvfb_.isEmpty()) GTEST_SKIP() << "Xvfb is not installed: the end-to-end test needs it (apt install xvfb)";
    ASSERT_FALSE(xdotool_.isEmpty()) << "xdotool is needed beside Xvfb";
    ASSERT_FALSE(import_.isEmpty()) << "ImageMagick's import is needed beside Xvfb";
    ASSERT_TRUE(server_.Start(xvfb_)) << "Xvfb did not start";
    QDir().mkpath(QUILLON_ARTIFACT_DIR);
  }

  QString ReportPath() const { return home_.filePath("layout-report.txt"); }
  QString DataHome() const { return home_.filePath("data"); }

  void StartProgram() {
    QFile::remove(ReportPath());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home_.path());
    environment.insert("XDG_DATA_HOME", DataHome());
    environment.insert("DISPLAY", server_.Display());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QUILLON_LAYOUT_REPORT", ReportPath());
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.start(QUILLON_EXECUTABLE, {});
    ASSERT_TRUE(program_.waitForStarted());
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(ReportPath()); }, 30s)) << "the table was never drawn";
    const ToolResult found = RunTool(xdotool_, {"search", "--onlyvisible", "--name", "Quillon 2004"}, server_.Display());
    ASSERT_EQ(found.exitCode, 0) << "no visible window named Quillon 2004";
    window_ = found.output.split('\n', Qt::SkipEmptyParts).value(0);
  }

  // The screen once it shows the cloth at `cloth` (the X server may show the drawing a moment
  // after the program reported it); the last screenshot when it never does.
  QImage Screenshot(const QString& name, QPoint cloth) {
    const QString path = QString(QUILLON_ARTIFACT_DIR) + "/" + name;
    QImage shot;
    WaitFor(
        [&] {
          if (RunTool(import_, {"-window", "root", path}, server_.Display()).exitCode != 0) return false;
          shot = QImage(path).convertToFormat(QImage::Format_RGB32);
          return !shot.isNull() && shot.rect().contains(cloth) && IsGreen(shot.pixel(cloth));
        },
        10s);
    return shot;
  }

  // Closes the window through its File menu, as a player does with the keyboard.
  void CloseThroughTheMenu() {
    RunTool(xdotool_, {"windowfocus", "--sync", window_}, server_.Display());
    RunTool(xdotool_, {"key", "alt+f"}, server_.Display());
    RunTool(xdotool_, {"key", "x"}, server_.Display());
    ASSERT_TRUE(program_.waitForFinished(15000)) << "the window did not close";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);
  }

  void TearDown() override {
    if (program_.state() != QProcess::NotRunning) {
      program_.kill();
      program_.waitForFinished();
    }
  }

  QString xvfb_, xdotool_, import_;
  Xvfb server_;
  QTemporaryDir home_;
  QProcess program_;
  QString window_;
};

// The same deal, laid out by the libraries for the area the program reports.
struct ExpectedTable {
  Table table;
  CardSizeClass card{};
};

void BuildExpected(ExpectedTable& expected, const Report& report, const std::filesystem::path& cfg) {
  Table& t = expected.table;
  ProfileFile profile(cfg);
  LoadSettings(profile, t);
  const std::filesystem::path gamesDat = std::filesystem::path(QUILLON_OUTPUT_DIR) / "GAMES.DAT";
  ASSERT_FALSE(ReadCatalogue(t, gamesDat));
  t.Write(pos::GameNumber, std::to_string(report.game));
  ASSERT_FALSE(LoadGameParameters(t, gamesDat));
  t.Write(pos::DealNumber, report.deal);
  HeadlessTableView view;
  Engine engine{t, view};
  PrepareNewDeal(engine, DealChoice::SameNumber);
  const auto card = FindCardSizeClass(report.cardSize);
  ASSERT_TRUE(card);
  expected.card = *card;
  ComputeLayout(t, report.area, *card);
}

struct PileOnScreen {
  QRect base;      // where the layout puts the pile (screen coordinates)
  QRect occupied;  // all that its cards, edges or marker may cover
  bool hasCards;
  bool topFaceUp;
  bool spreads;    // a tableau column: its cards run down from the base, which never moves
};

// Every pile the layout puts on the table; empty ones show their marker.
std::vector<PileOnScreen> PilesOnTable(const ExpectedTable& expected, QPoint origin, const QImage& shot) {
  const Table& t = expected.table;
  const int cw = expected.card.width;
  const int ch = expected.card.height;
  std::vector<PileOnScreen> piles;
  auto add = [&](PileGroup group, int i, int left, int top) {
    if (left < OffTableLimit || top < OffTableLimit) return;
    const PileString& cards = t.piles.Pile({group, i});
    PileOnScreen pile{QRect(origin.x() + left, origin.y() + top, cw, ch), {}, !cards.empty(),
                      !cards.empty() && t.cardTable.IsFaceUp(TopCode(cards)), group == PileGroup::Tableau};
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
  for (int i = 0; i < foundations; ++i) add(PileGroup::Foundation, i, g.FoundationLeft(i), g.FoundationTop(i));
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

// A face is light for a good part, even a court card; a back or the cloth hardly at all.
bool LooksLikeAFace(const QImage& shot, const QRect& card) {
  int light = 0;
  int total = 0;
  for (int y = card.top() + 6; y < card.bottom() - 6; y += 2) {
    for (int x = card.left() + 6; x < card.right() - 6; x += 2) {
      const QRgb p = shot.pixel(x, y);
      light += (qRed(p) > 190 && qGreen(p) > 190 && qBlue(p) > 190) ? 1 : 0;
      ++total;
    }
  }
  return total > 0 && light * 10 > total * 3;
}

void CheckTableDrawnWhereTheLayoutSays(const QImage& shot, const Report& report, const ExpectedTable& expected) {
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
    EXPECT_FALSE(IsGreen(shot.pixel(pile.base.left() + 2, centre.y()))) << "no card edge at " << pile.base.x();
    if (pile.topFaceUp) {
      const int bottom = pile.occupied.bottom() - 2;
      const QRect top(pile.base.left(), bottom - expected.card.height + 1, expected.card.width, expected.card.height);
      EXPECT_TRUE(LooksLikeAFace(shot, top)) << "no face at " << top.x() << "," << top.y();
      ++faces;
    }
  }
  EXPECT_GT(columns, 0);
  EXPECT_GT(faces, 0);
  // The green cloth everywhere else in the upper part of the table (the fade darkens the rest).
  const int clothBottom = report.origin.y() + report.area.top + (report.area.bottom - report.area.top) * 6 / 10;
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
  StartProgram();
  const auto first = ReadReport(ReportPath());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->game, 18);
  ASSERT_EQ(first->deal.size(), 13u);
  // The layout keeps a margin: the top left corner of the table is cloth.
  const QPoint corner = first->origin + QPoint(2, first->area.top + 2);
  const QImage shot = Screenshot("first-start.png", corner);
  const std::filesystem::path cfg = std::filesystem::path(DataHome().toStdString()) / "Quillon" / "Cfg.dat";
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
  const QImage again = Screenshot("second-start.png", corner);
  const QRect tableRect(first->origin.x(), first->origin.y() + first->area.top, first->area.width,
                        first->area.bottom - first->area.top);
  EXPECT_TRUE(shot.copy(tableRect) == again.copy(tableRect)) << "the table differs after the restart";
  CloseThroughTheMenu();
}

}  // namespace
}  // namespace quillon
