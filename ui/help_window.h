#pragma once
// The program's help window: the rules pages of the games and their contents, shown in a
// browser of the help folder beside the program.
#include <QTextBrowser>
#include <QWidget>
#include <filesystem>

#include "core/message_sink.h"
#include "ui/advanced_form.h"

namespace quillon {

class TfrmHelp : public C_TAdvancedForm<QWidget> {
 public:
  TfrmHelp(std::filesystem::path helpFolder, MessageSink& messages, QWidget* parent = nullptr);

  // The rules page of a game (its help context number is the game number + 3000); false,
  // after a message, when the page is missing.
  bool ShowRules(int gameNumber);
  bool ShowContents();
  QTextBrowser* Browser() const { return browser_; }

 private:
  bool ShowPage(const std::filesystem::path& page);

  std::filesystem::path folder_;
  MessageSink& messages_;
  QTextBrowser* browser_ = nullptr;
};

// The file of a game's rules page in the help folder.
std::filesystem::path RulesPagePath(const std::filesystem::path& helpFolder, int gameNumber);

}  // namespace quillon
