#pragma once
// The real program under Xvfb with a fresh home, for the end-to-end tests: the X server, the
// tools that drive and photograph it, the report the program writes once its table is drawn,
// and a headless twin of the table it shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/card_size.h"
#include "core/table.h"
#include "engine/engine.h"
#include "engine/pointer_input.h"
#include "engine/table_view.h"
#include "games/layout.h"

namespace quillon {

// Polls `done` every 50 ms until it holds or `limit` passed; false on time-out.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit);

struct ToolResult {
  int exitCode = -1;
  QString output;
};

ToolResult RunTool(const QString& program, const QStringList& arguments, const QString& display);

// What the program reports about the table it drew.
struct Report {
  int game = -1;
  std::string deal;
  char cardSize = 'B';
  QSize cardPixels;  // the cards' own size: fitted cards have no class size
  LayoutArea area;
  QPoint origin;
};

std::optional<Report> ReadReport(const QString& path);

bool IsGreen(QRgb pixel);
// A face is light for a good part, even a court card; a back, the cloth or an empty place's
// marker hardly at all.
bool LooksLikeAFace(const QImage& shot, const QRect& card);

class Xvfb {
 public:
  bool Start(const QString& program);
  void Stop();
  ~Xvfb() { Stop(); }
  const QString& Display() const { return display_; }

 private:
  QProcess server_;
  QString display_;
};

class ScreenConnection;

class EndToEnd : public ::testing::Test {
 protected:
  EndToEnd();
  ~EndToEnd() override;
  void SetUp() override;
  void TearDown() override;

  QString ReportPath() const { return home_.filePath("layout-report.txt"); }
  QString DataHome() const { return home_.filePath("data"); }
  std::filesystem::path CfgPath() const;

  // Starts the program and waits for its first table and its window.
  void StartProgram();
  // Starts the program without waiting for anything.
  void LaunchProgram();
  QString PreviewReportPath() const { return home_.filePath("preview-report.txt"); }
  // The first visible window whose name matches `pattern` within `limit`; empty when none showed.
  QString WaitForWindow(const QString& pattern, std::chrono::milliseconds limit);
  bool WindowShown(const QString& pattern);
  // Keys typed into the window (it gets the keyboard first: there is no window manager).
  void KeysTo(const QString& window, const QStringList& keys);
  void TypeTo(const QString& window, const QString& text);
  // The players known and checked, as after a first start: a start then asks nothing.
  void SeedKnownPlayers();
  // A configuration that makes the next start a later one: the players checked and a deal kept.
  void SeedLaterStart(int game, const std::string& deal);
  // The screen once it shows the cloth at `cloth` (the X server may show the drawing a moment
  // after the program reported it); the last screenshot when it never does.
  QImage Screenshot(const QString& name, QPoint cloth);
  // The screen now, kept in the file `path`; a null image when it could not be taken.
  QImage ScreenshotNow(const QString& path);
  // A part of the screen read straight from the X server: cheap enough to poll after every
  // move. A null image when it cannot be read.
  QImage GrabScreen(const QRect& part);
  // The part once it holds still: fitted cards are drawn again from their SVG sources a moment
  // after the window takes its size.
  QImage SettledScreen(const QRect& part);
  // Closes the window through its File menu, as a player does with the keyboard.
  void CloseThroughTheMenu();
  ToolResult XDoTool(const QStringList& arguments) {
    return RunTool(xdotool_, arguments, server_.Display());
  }

  QString xvfb_, xdotool_, import_;
  // The program started: this build's, or a copy beside files a test has changed.
  QString executable_ = QUILLON_EXECUTABLE;
  Xvfb server_;
  QTemporaryDir home_;
  QProcess program_;
  QString window_;

 private:
  std::unique_ptr<ScreenConnection> screen_;
};

// The same deal, laid out by the libraries for the area the program reports, and played by
// the same pointer handlers.
struct ExpectedTable {
  Table table;
  HeadlessTableView view;
  Engine engine{table, view};
  PointerInput input{engine};
  CardSizeClass card{};
};

void BuildExpected(ExpectedTable& expected, const Report& report, const std::filesystem::path& cfg);

}  // namespace quillon
