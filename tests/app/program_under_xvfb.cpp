#include "program_under_xvfb.h"

#include "saved_deal.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>
#include <cstdlib>
#include <thread>

#include <xcb/xcb.h>

#include "deal/new_deal.h"
#include "engine/card_steps.h"
#include "games/catalogue_reader.h"
#include "store/profile_file.h"
#include "store/settings.h"

namespace quillon {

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

ToolResult RunTool(const QString& program, const QStringList& arguments, const QString& display) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display);
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(30000)) return {};
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput())};
}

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
    if (f[0] == "card_pixels" && f.size() == 3)
      report.cardPixels = QSize(f[1].toInt(), f[2].toInt());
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

bool Xvfb::Start(const QString& program) {
  // The server picks a free display itself and names it once it accepts connections: two
  // tests starting servers at the same moment never share one.
  server_.start(program, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
  if (!server_.waitForStarted(5000)) return false;
  QByteArray named;
  WaitFor(
      [&] {
        server_.waitForReadyRead(50);
        named += server_.readAllStandardOutput();
        return named.contains('\n') || server_.state() != QProcess::Running;
      },
      10s);
  bool number = false;
  const int display = named.trimmed().toInt(&number);
  if (!number || server_.state() != QProcess::Running) {
    Stop();
    return false;
  }
  display_ = QString(":%1").arg(display);
  return true;
}

void Xvfb::Stop() {
  if (server_.state() == QProcess::NotRunning) return;
  // Terminated, not killed: the server removes its lock and socket itself.
  server_.terminate();
  if (!server_.waitForFinished(5000)) {
    server_.kill();
    server_.waitForFinished();
  }
}

// A connection of our own to the X server, to read the screen's pixels.
class ScreenConnection {
 public:
  explicit ScreenConnection(const QString& display) {
    connection_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection_) != 0) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    if (screen != nullptr && screen->root_depth == 24) root_ = screen->root;
  }
  ~ScreenConnection() { xcb_disconnect(connection_); }
  ScreenConnection(const ScreenConnection&) = delete;
  ScreenConnection& operator=(const ScreenConnection&) = delete;

  QImage Grab(const QRect& part) const {
    if (root_ == 0 || part.isEmpty()) return {};
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<int16_t>(part.x()),
                      static_cast<int16_t>(part.y()), static_cast<uint16_t>(part.width()),
                      static_cast<uint16_t>(part.height()), ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, cookie, nullptr);
    if (reply == nullptr) return {};
    QImage image;
    // Depth 24 comes as 32 bits a pixel, which is Qt's RGB32 on a little-endian machine.
    const auto bytes = static_cast<qsizetype>(xcb_get_image_data_length(reply));
    if (bytes == static_cast<qsizetype>(part.width()) * part.height() * 4) {
      image = QImage(xcb_get_image_data(reply), part.width(), part.height(), QImage::Format_RGB32)
                  .copy();
    }
    std::free(reply);
    return image;
  }

 private:
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
};

EndToEnd::EndToEnd() = default;
EndToEnd::~EndToEnd() = default;

QImage EndToEnd::GrabScreen(const QRect& part) {
  if (!screen_) screen_ = std::make_unique<ScreenConnection>(server_.Display());
  return screen_->Grab(part);
}

QImage EndToEnd::SettledScreen(const QRect& part) {
  constexpr auto Pause = std::chrono::milliseconds(400);
  QImage last = GrabScreen(part);
  for (int tries = 0; tries < 12; ++tries) {
    std::this_thread::sleep_for(Pause);
    QImage now = GrabScreen(part);
    if (now == last) return now;
    last = std::move(now);
  }
  return last;
}

void EndToEnd::SetUp() {
  xvfb_ = QStandardPaths::findExecutable("Xvfb");
  xdotool_ = QStandardPaths::findExecutable("xdotool");
  import_ = QStandardPaths::findExecutable("import");
  if (xvfb_.isEmpty())
    GTEST_SKIP() << "Xvfb is not installed: the end-to-end test needs it (apt install xvfb)";
  if (xdotool_.isEmpty())
    GTEST_SKIP() << "xdotool is not installed: the end-to-end test needs it (apt install xdotool)";
  ASSERT_FALSE(import_.isEmpty()) << "ImageMagick's import is needed beside Xvfb";
  ASSERT_TRUE(server_.Start(xvfb_)) << "Xvfb did not start";
  QDir().mkpath(QUILLON_ARTIFACT_DIR);
}

void EndToEnd::TearDown() {
  if (program_.state() != QProcess::NotRunning) {
    program_.kill();
    program_.waitForFinished();
  }
}

std::filesystem::path EndToEnd::CfgPath() const {
  return std::filesystem::path(DataHome().toStdString()) / "Quillon" / "Cfg.dat";
}

void EndToEnd::StartProgram() {
  LaunchProgram();
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(ReportPath()); }, 30s))
      << "the table was never drawn";
  const ToolResult found = XDoTool({"search", "--onlyvisible", "--name", "Quillon 2004 5"});
  ASSERT_EQ(found.exitCode, 0) << "no visible window named Quillon 2004";
  window_ = found.output.split('\n', Qt::SkipEmptyParts).value(0);
}

void EndToEnd::LaunchProgram() {
  QFile::remove(ReportPath());
  QFile::remove(PreviewReportPath());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home_.path());
  environment.insert("XDG_DATA_HOME", DataHome());
  environment.insert("DISPLAY", server_.Display());
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.insert("QUILLON_LAYOUT_REPORT", ReportPath());
  environment.insert("QUILLON_PREVIEW_REPORT", PreviewReportPath());
  program_.setProcessEnvironment(environment);
  program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program_.start(executable_, {});
  ASSERT_TRUE(program_.waitForStarted());
}

QString EndToEnd::WaitForWindow(const QString& pattern, std::chrono::milliseconds limit) {
  QString window;
  WaitFor(
      [&] {
        const ToolResult found = XDoTool({"search", "--onlyvisible", "--name", pattern});
        window =
            found.exitCode == 0 ? found.output.split('\n', Qt::SkipEmptyParts).value(0) : QString();
        return !window.isEmpty();
      },
      limit);
  return window;
}

bool EndToEnd::WindowShown(const QString& pattern) {
  return XDoTool({"search", "--onlyvisible", "--name", pattern}).exitCode == 0;
}

void EndToEnd::KeysTo(const QString& window, const QStringList& keys) {
  XDoTool(QStringList{"windowfocus", "--sync", window, "key", "--delay", "120"} + keys);
}

void EndToEnd::TypeTo(const QString& window, const QString& text) {
  XDoTool({"windowfocus", "--sync", window, "type", "--delay", "60", text});
}

void EndToEnd::SeedKnownPlayers() {
  const std::filesystem::path cfg = CfgPath();
  std::filesystem::create_directories(cfg.parent_path());
  ASSERT_TRUE(ProfileFile(cfg).WriteEntries({{"Preference", "UserDefault", "Player 1"},
                                             {"Users", "User001", "Player 1"},
                                             {"Parameters", "Players_Names_V01", "Y"}}));
}

void EndToEnd::SeedLaterStart(int game, const std::string& deal) {
  SeedKnownPlayers();
  ASSERT_TRUE(ProfileFile(CfgPath()).WriteEntries({{"Preference", "Game", std::to_string(game)}}));
  ASSERT_TRUE(
      test::WriteSavedDeal(QUILLON_OUTPUT_DIR, CfgPath().parent_path(), game, std::stoll(deal)));
}

QImage EndToEnd::ScreenshotNow(const QString& path) {
  if (RunTool(import_, {"-window", "root", path}, server_.Display()).exitCode != 0) return {};
  return QImage(path).convertToFormat(QImage::Format_RGB32);
}

QImage EndToEnd::Screenshot(const QString& name, QPoint cloth) {
  QImage shot;
  WaitFor(
      [&] {
        shot = ScreenshotNow(QString(QUILLON_ARTIFACT_DIR) + "/" + name);
        return !shot.isNull() && shot.rect().contains(cloth) && IsGreen(shot.pixel(cloth));
      },
      10s);
  return shot;
}

void EndToEnd::CloseThroughTheMenu() {
  XDoTool({"windowfocus", "--sync", window_});
  XDoTool({"key", "alt+f"});
  XDoTool({"key", "x"});
  ASSERT_TRUE(program_.waitForFinished(15000)) << "the window did not close";
  EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program_.exitCode(), 0);
}

void BuildExpected(ExpectedTable& expected, const Report& report,
                   const std::filesystem::path& cfg) {
  Table& t = expected.table;
  ProfileFile profile(cfg);
  LoadSettings(profile, t);
  const std::filesystem::path gamesDat = std::filesystem::path(QUILLON_OUTPUT_DIR) / "GAMES.DAT";
  ASSERT_FALSE(ReadCatalogue(t, gamesDat));
  t.Write(pos::GameNumber, std::to_string(report.game));
  ASSERT_FALSE(LoadGameParameters(t, gamesDat));
  t.Write(pos::DealNumber, report.deal);
  const auto card = FindCardSizeClass(report.cardSize);
  ASSERT_TRUE(card);
  expected.card = *card;
  if (report.cardPixels.isValid()) {
    expected.card.width = report.cardPixels.width();
    expected.card.height = report.cardPixels.height();
  }
  t.Write(pos::CardSizeClass, std::string(1, card->letter));
  WriteCardSteps(t, expected.card.width, expected.card.height);
  ComputeLayout(t, report.area, expected.card);
  PrepareNewDeal(expected.engine, DealChoice::SameNumber);
}

}  // namespace quillon
