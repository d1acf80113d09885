#include "ui/help_window.h"

#include <QUrl>
#include <QVBoxLayout>

namespace quillon {

namespace {
constexpr int RulesContextBase = 3000;
}  // namespace

std::filesystem::path RulesPagePath(const std::filesystem::path& helpFolder, int gameNumber) {
  return helpFolder / (std::to_string(gameNumber + RulesContextBase) + ".html");
}

TfrmHelp::TfrmHelp(std::filesystem::path helpFolder, MessageSink& messages, QWidget* parent)
    : C_TAdvancedForm<QWidget>(parent, Qt::Window),
      folder_(std::move(helpFolder)),
      messages_(messages) {
  setObjectName(QStringLiteral("TfrmHelp"));
  setWindowTitle(QStringLiteral("Quillon 2004 Help"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("brwHelp"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  browser_->setSearchPaths({QString::fromStdString(folder_.string())});
  // The title names the page shown ("Quillon 2004 Help - FreeCell").
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString page = browser_->documentTitle();
    setWindowTitle(page.isEmpty() ? QStringLiteral("Quillon 2004 Help")
                                  : QStringLiteral("Quillon 2004 Help - ") + page);
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(560, 600);
}

bool TfrmHelp::ShowRules(int gameNumber) { return ShowPage(RulesPagePath(folder_, gameNumber)); }

bool TfrmHelp::ShowContents() { return ShowPage(folder_ / "contents.html"); }

bool TfrmHelp::ShowPage(const std::filesystem::path& page) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(page, error)) {
    messages_.InfoMessage("Cannot find the help page:\r" + page.string());
    return false;
  }
  browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace quillon
