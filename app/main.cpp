// Quillon: a patience program whose games are data.
#include <QApplication>
#include <QDir>
#include <QImage>

#include "app/frm_main.h"
#include "app/layout_report.h"
#include "app/program_folder.h"
#include "platform/screen_metrics.h"
#include "render/checked_resource_library.h"
#include "render/resource_libraries.h"
#include "store/data_folder.h"
#include "ui/dialog_message_sink.h"
#include "ui/splash_form.h"

namespace {

// The splash picture straight from SOL.RGF, before the main window opens the library; none
// when the library is missing or damaged (the main window then says so).
QImage SplashPicture(const std::filesystem::path& programFolder) {
  const QString root = QStringLiteral("/quillon-splash");
  const auto library = quillon::CheckedResourceLibrary::Open(
      QString::fromStdString((programFolder / "SOL.RGF").string()), root);
  if (!library) return {};
  return QImage(QStringLiteral(":") + root + QStringLiteral("/SPLASH.png"));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillon 2004"));
  QApplication::setDesktopFileName(QStringLiteral("quillon"));
  quillon::platform::WaitCursor hourglass;

  const std::filesystem::path program =
      quillon::LocateProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  quillon::DialogMessageSink messages;
  quillon::Table table;
  quillon::MainWindowSetup setup;
  setup.program = quillon::ProgramFolder::At(program);
  setup.dataFolder =
      quillon::FindDataFolder(setup.program, quillon::UserFolders::FromEnvironment(), messages);
  setup.onFirstTableDrawn = [](quillon::TfrmMain& form) { quillon::WriteLayoutReport(form); };

  auto splash = std::make_unique<quillon::TfrmSplashForm>(SplashPicture(program));
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  quillon::TfrmMain form(table, setup);
  if (!form.Initialise()) {
    // Initialise has shown why (missing SOL.RGF or GAMES.DAT).
    return 1;
  }
  form.RestoreAndShow();
  splash->hide();
  splash.reset();
  return QApplication::exec();
}
