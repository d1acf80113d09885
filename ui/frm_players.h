#pragma once
// The players: `TfrmPlayers` chooses the current player and adds, renames and deletes players;
// `TfrmPlayers2` asks for one name.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/message_sink.h"
#include "core/table.h"
#include "render/resource_loader.h"
#include "store/player_files_updater.h"
#include "store/profile_file.h"
#include "ui/advanced_form.h"

namespace quillon {

// The name dialog: "&Player's name:" and a field that takes at most 30 bytes of text.
class TfrmPlayers2 : public C_TAdvancedForm<QDialog> {
 public:
  explicit TfrmPlayers2(QWidget* parent = nullptr);
  // The name typed, nothing for Cancel.
  std::optional<std::string> Ask(const std::string& caption, const std::string& start);
  QLineEdit* NameField() const { return edtOperatore_; }

 private:
  QLineEdit* edtOperatore_ = nullptr;
};

struct PlayersServices {
  Table* table = nullptr;  // the current player at position 77
  ProfileFile* profile = nullptr;
  MessageSink* messages = nullptr;
  PlayerFilesUpdater* files = nullptr;  // required
  ResourceLoader* loader = nullptr;     // the buttons' pictures; none: text only
  // The question before the game in progress is given up; true to go on.
  std::function<bool(const std::string&)> confirmQuitGame;
  // The warning before a player is deleted, OK and Cancel; true for OK.
  std::function<bool(const std::string&)> warnOkCancel;
  // Ends the game in progress for the player who leaves (his statistics record it).
  std::function<void()> endGame;
  // Stands in for the name dialog in tests: (caption, text to start from) -> name or Cancel.
  std::function<std::optional<std::string>(const std::string&, const std::string&)> askName;
};

class TfrmPlayers : public C_TAdvancedForm<QDialog> {
 public:
  explicit TfrmPlayers(PlayersServices services, QWidget* parent = nullptr);

  // Fills the list and shows the dialog modally; true when another player became current.
  bool Run();
  // Fills the list from Cfg.dat with the current player selected (what Run does first).
  void Open();

  // The commands, as the buttons and keys run them.
  void NewPlayer();
  void EditPlayer();
  void DeletePlayer();
  // Select: true when the dialog closed.
  bool SelectPlayer();
  // Closing in any other way: false while a name must still be renamed.
  bool CloseOtherwise();

  bool PlayerChanged() const { return playerChanged_; }
  std::vector<std::string> Names() const;
  QListWidget* List() const { return lboOperatori_; }
  void SelectName(const std::string& name);
  QToolButton* Button(const char* objectName) const;
  QPushButton* SelectButton() const { return btnOk_; }

 protected:
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<std::string> AskName(const std::string& caption, std::string start);
  // The name after the checks (asked again after each refusal), nothing for Cancel.
  std::optional<std::string> AskCheckedName(const std::string& caption, const std::string& start,
                                            std::optional<std::string> renamedFrom);
  // Renames the first bad name, if any; true when there was one.
  bool RenameBadName();
  void UpdateButtons();
  std::string Selected() const;
  void Save(const std::string& selected);
  void Fill(const std::vector<std::string>& names, const std::string& select);

  PlayersServices services_;
  QListWidget* lboOperatori_ = nullptr;
  QToolButton* tbNew_ = nullptr;
  QToolButton* tbEdit_ = nullptr;
  QToolButton* tbDelete_ = nullptr;
  QPushButton* btnOk_ = nullptr;
  QLabel* lblRename1_ = nullptr;
  QLabel* lblRename2_ = nullptr;
  std::string openedWith_;  // the player current when the dialog opened, following a rename
  bool listChanged_ = false;
  bool playerChanged_ = false;
};

// At start-up, once ("Players_Names_V01"): true when a player's name must be renamed, so the
// players dialog is to be shown.
bool PlayerNamesNeedTheDialog(ProfileFile& profile);

}  // namespace quillon
