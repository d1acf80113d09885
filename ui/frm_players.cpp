/*
 * Lets the user select, add, rename and delete players, and stores the current player in both the
 * table and the profile. Run loads the list through Open and shows the dialog; the buttons, a
 * double-click and two keys lead to the same commands. Adding, renaming and deleting take effect
 * at once, so leaving with Cancel doesn't undo them. The name found on opening is the shared
 * reference: it can't be deleted, it follows a rename, and it decides whether a selection means a
 * change of player. Both ways out first make sure that the list holds no forbidden name.
 */
#include "ui/frm_players.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

#include "core/text.h"
#include "store/players.h"
#include "store/settings_keys.h"

namespace quillon {

namespace {
// Key of the flag in the Parameters section that makes PlayerNamesNeedTheDialog look at the stored
// names only once per profile.
constexpr std::string_view PlayersNamesChecked = "Players_Names_V01";
constexpr std::string_view TooManyPlayers =
    "There are already 20 players. Delete a player before you add another.";

// The name is stored in a field of 30 bytes: longer text is refused as it is typed.
class ByteLengthValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    // Counts UTF-8 bytes, not characters: 16 letters "é" take 32 bytes and don't fit in 30.
    // Invalid, unlike Intermediate, makes the line edit drop the keystroke.
    return input.toUtf8().size() <= static_cast<qsizetype>(MaxPlayerNameLength) ? Acceptable
                                                                                : Invalid;
  }
};
}  // namespace

// ---- the name dialog ----

TfrmPlayers2::TfrmPlayers2(QWidget* parent) : C_TAdvancedForm<QDialog>(parent) {
  setObjectName(QStringLiteral("TfrmPlayers2"));
  auto* label = new QLabel(QStringLiteral("&Player's name:"), this);
  edtOperatore_ = new QLineEdit(this);
  edtOperatore_->setObjectName(QStringLiteral("edtOperatore"));
  // This limit counts UTF-16 units, so it is enough for plain ASCII only; the validator covers
  // names with accents.
  edtOperatore_->setMaxLength(static_cast<int>(MaxPlayerNameLength));
  edtOperatore_->setValidator(new ByteLengthValidator(edtOperatore_));
  label->setBuddy(edtOperatore_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(edtOperatore_);
  layout->addWidget(buttons);
}

// Gives nullopt when the dialog is cancelled, which callers must keep apart from an accepted but
// empty text. The text is returned as typed; AskCheckedName checks and trims it.
std::optional<std::string> TfrmPlayers2::Ask(const std::string& caption, const std::string& start) {
  setWindowTitle(QString::fromStdString(caption));
  edtOperatore_->setText(QString::fromStdString(start));
  edtOperatore_->selectAll();
  edtOperatore_->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return edtOperatore_->text().toStdString();
}

// ---- the players dialog ----

TfrmPlayers::TfrmPlayers(PlayersServices services, QWidget* parent)
    : C_TAdvancedForm<QDialog>(parent), services_(std::move(services)) {
  setObjectName(QStringLiteral("TfrmPlayers"));
  setWindowTitle(QStringLiteral("Players"));
  auto* label = new QLabel(QStringLiteral("&Select a player:"), this);
  lboOperatori_ = new QListWidget(this);
  lboOperatori_->setObjectName(QStringLiteral("lboOperatori"));
  // Lets eventFilter see the keys before the list handles them itself.
  lboOperatori_->installEventFilter(this);
  label->setBuddy(lboOperatori_);
  // Builds one command button. Without a loader, or when the picture can't be loaded, the button
  // simply keeps its text.
  auto tool = [this](const char* name, const char* text, const char* picture,
                     void (TfrmPlayers::*command)()) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromLatin1(text));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QImage image;
    if (services_.loader != nullptr && services_.loader->LoadResourceBitmap(image, picture)) {
      // The colour of the top left pixel is taken as the background and made transparent.
      button->setIcon(QIcon(QPixmap::fromImage(WithTransparentColour(image, image.pixel(0, 0)))));
    }
    connect(button, &QToolButton::clicked, this, [this, command] { (this->*command)(); });
    return button;
  };
  tbNew_ = tool("tbNew", "&New", "BTN_NEW", &TfrmPlayers::NewPlayer);
  tbEdit_ = tool("tbEdit", "&Edit", "BTN_EDIT", &TfrmPlayers::EditPlayer);
  tbDelete_ = tool("tbDelete", "&Delete", "BTN_DELETE", &TfrmPlayers::DeletePlayer);
  btnOk_ = new QPushButton(QStringLiteral("Select"), this);
  btnOk_->setObjectName(QStringLiteral("btnOK"));
  btnOk_->setDefault(true);
  connect(btnOk_, &QPushButton::clicked, this, [this] { SelectPlayer(); });
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btnAnnulla"));
  connect(cancel, &QPushButton::clicked, this, &TfrmPlayers::reject);
  lblRename1_ = new QLabel(QStringLiteral("Working:"), this);
  lblRename1_->setObjectName(QStringLiteral("lblRename1"));
  lblRename2_ = new QLabel(this);
  lblRename2_->setObjectName(QStringLiteral("lblRename2"));
  lblRename1_->hide();
  lblRename2_->hide();
  // UpdateButtons uses the Select, Edit and Delete buttons without a test, so they must exist
  // before the list first gets a current item.
  connect(lboOperatori_, &QListWidget::currentItemChanged, this, [this] { UpdateButtons(); });
  connect(lboOperatori_, &QListWidget::itemDoubleClicked, this, [this] { SelectPlayer(); });

  auto* tools = new QHBoxLayout;
  for (QToolButton* b : {tbNew_, tbEdit_, tbDelete_}) tools->addWidget(b);
  tools->addStretch(1);
  auto* working = new QHBoxLayout;
  working->addWidget(lblRename1_);
  working->addWidget(lblRename2_);
  working->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOk_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(lboOperatori_, 1);
  layout->addLayout(tools);
  layout->addLayout(working);
  layout->addLayout(buttons);
  resize(320, 360);
}

// Rebuilds the whole list, sorted by byte value: capitals come before small letters, so "Zoe"
// stands before "anna". A name in select that isn't in the list leaves nothing selected.
void TfrmPlayers::Fill(const std::vector<std::string>& names, const std::string& select) {
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  lboOperatori_->clear();
  for (const std::string& name : sorted) lboOperatori_->addItem(QString::fromStdString(name));
  SelectName(select);
  // Needed besides the signal, which comes only when the current item changes: if the list had no
  // selection and gets none, no signal sets the buttons.
  UpdateButtons();
}

void TfrmPlayers::SelectName(const std::string& name) {
  const auto found = lboOperatori_->findItems(QString::fromStdString(name), Qt::MatchExactly);
  lboOperatori_->setCurrentItem(found.isEmpty() ? nullptr : found.front());
}

std::vector<std::string> TfrmPlayers::Names() const {
  std::vector<std::string> names;
  for (int i = 0; i < lboOperatori_->count(); ++i)
    names.push_back(lboOperatori_->item(i)->text().toStdString());
  return names;
}

// An empty result means that no player is selected; the commands test for it before they act.
std::string TfrmPlayers::Selected() const {
  const QListWidgetItem* item = lboOperatori_->currentItem();
  return item ? item->text().toStdString() : std::string();
}

QToolButton* TfrmPlayers::Button(const char* objectName) const {
  return findChild<QToolButton*>(QString::fromLatin1(objectName));
}

void TfrmPlayers::UpdateButtons() {
  const bool any = lboOperatori_->currentItem() != nullptr;
  btnOk_->setEnabled(any);
  tbEdit_->setEnabled(any);
  // The player the dialog was opened with can't be deleted, so the button is off while he is
  // selected.
  tbDelete_->setEnabled(any && Selected() != openedWith_);
}

void TfrmPlayers::Open() {
  // Trailing blanks are cut so that the name compares equal to the list entries. It must be set
  // before Fill, because UpdateButtons compares the selection with it.
  openedWith_ = TrimRightBlanks(services_.table->Read(pos::PlayerName));
  listChanged_ = false;
  playerChanged_ = false;
  Fill(ReadPlayers(*services_.profile), openedWith_);
}

// True only if a different player was selected. Renaming the current player, or any change to the
// list alone, gives false.
bool TfrmPlayers::Run() {
  Open();
  lboOperatori_->setFocus();
  exec();
  return playerChanged_;
}

std::optional<std::string> TfrmPlayers::AskName(const std::string& caption, std::string start) {
  if (services_.askName) return services_.askName(caption, start);
  TfrmPlayers2 dialog(this);
  return dialog.Ask(caption, start);
}

// Asks until the name is accepted or the user cancels. A refused text is offered again for
// correction, and an accepted one loses its trailing blanks: "Anna " comes back as "Anna".
std::optional<std::string> TfrmPlayers::AskCheckedName(const std::string& caption,
                                                       const std::string& start,
                                                       std::optional<std::string> renamedFrom) {
  std::string text = start;
  for (;;) {
    const std::optional<std::string> typed = AskName(caption, text);
    if (!typed) return std::nullopt;
    const NameCheck check = CheckPlayerName(*typed, Names(), renamedFrom);
    if (check == NameCheck::Accepted) return TrimRightBlanks(*typed);
    services_.messages->InfoMessage(NameCheckMessage(check));
    text = *typed;
  }
}

void TfrmPlayers::NewPlayer() {
  // The limit is tested before asking, so nobody types a name that can't be added. The Insert key
  // comes through here too.
  if (lboOperatori_->count() >= MaxPlayers) {
    services_.messages->InfoMessage(std::string(TooManyPlayers));
    return;
  }
  const auto name = AskCheckedName(std::string(player_text::AddCaption), "", std::nullopt);
  if (!name) return;
  std::vector<std::string> names = Names();
  if (std::find(names.begin(), names.end(), *name) == names.end()) names.push_back(*name);
  listChanged_ = true;
  Fill(names, *name);
  // Names() is read after Fill, so the list is stored in its sorted order.
  WritePlayers(*services_.profile, Names());
}

// Renames in a fixed order: the list on the screen, the player's files, the current name in table
// and profile, and last the stored list.
void TfrmPlayers::EditPlayer() {
  const std::string old = Selected();
  if (old.empty()) return;
  const auto name = AskCheckedName(std::string(player_text::EditCaption), old, old);
  if (!name || *name == old) return;  // an unchanged name changes nothing
  std::vector<std::string> names = Names();
  std::replace(names.begin(), names.end(), old, *name);
  listChanged_ = true;
  // Must follow the rename before Fill. With the old name kept, SelectPlayer would take the
  // renamed player for another one and ask to start a new game, and Cancel would store the old
  // name again.
  if (openedWith_ == old) openedWith_ = *name;
  Fill(names, *name);
  lblRename2_->setText(QStringLiteral("0"));
  lblRename1_->show();
  lblRename2_->show();
  const bool renamed =
      services_.files->RenamePlayer(old, *name, [this](const std::string& progress) {
        lblRename2_->setText(QString::fromStdString(progress));
        // Paints immediately, because RenamePlayer holds up the event loop and an ordinary update
        // would wait until it is over.
        lblRename2_->repaint();
      });
  lblRename1_->hide();
  lblRename2_->hide();
  // The list of players keeps the new name even when a file could not follow (the updater said
  // why).
  if (renamed) services_.messages->InfoMessage(std::string(player_text::Renamed));
  // The current player's name is stored at once, so the statistics and the list agree.
  if (TrimRightBlanks(services_.table->Read(pos::PlayerName)) == old) {
    services_.table->Write(pos::PlayerName, *name);
    services_.profile->WriteString(setting::UserDefault.section, setting::UserDefault.key, *name);
  }
  WritePlayers(*services_.profile, Names());
}

void TfrmPlayers::DeletePlayer() {
  const std::string name = Selected();
  if (name.empty()) return;
  // Tested here as well because the Delete key calls this method without going through the
  // disabled button.
  if (name == openedWith_) {
    services_.messages->InfoMessage(std::string(player_text::CannotDeleteCurrent));
    return;
  }
  if (!services_.warnOkCancel(std::string(player_text::DeleteQuestion))) return;
  services_.files->DeletePlayer(name);
  std::vector<std::string> names = Names();
  names.erase(std::remove(names.begin(), names.end(), name), names.end());
  listChanged_ = true;
  Fill(names, "");
  // Selects the first remaining player, which also enables the buttons again through the signal;
  // an empty list leaves them disabled.
  if (lboOperatori_->count() > 0) lboOperatori_->setCurrentRow(0);
  WritePlayers(*services_.profile, Names());
}

// Handles one forbidden name per call and returns true whenever it found one, even if the user
// cancelled the rename. Callers then stay open, so with two such names the user has to try to
// leave at least twice.
bool TfrmPlayers::RenameBadName() {
  const auto bad = FirstBadName(Names());
  if (!bad) return false;
  services_.messages->InfoMessage(std::string(player_text::ForbiddenCharacters) + "\r" +
                                  std::string(player_text::PleaseRename) + *bad);
  SelectName(*bad);
  EditPlayer();
  return true;
}

bool TfrmPlayers::SelectPlayer() {
  const std::string selected = Selected();
  if (selected.empty()) {
    services_.messages->InfoMessage(std::string(player_text::SelectAPlayer));
    return false;
  }
  // The rename may have replaced the name read above, so the method stops here rather than go on
  // with an outdated one.
  if (RenameBadName()) return false;
  if (selected != openedWith_) {
    const std::string question = std::string(player_text::StartNewGameFor) + " " + selected + "?";
    // The question comes before anything is changed: after a refusal the game, the counters and
    // the stored player are as they were.
    if (!services_.confirmQuitGame(question)) return false;
    if (services_.endGame) services_.endGame();
    // Both counters start again from zero for a different player; selecting the same player again
    // leaves them alone.
    services_.table->Write(pos::PlayerCounterA, "0000");
    services_.table->Write(pos::PlayerCounterB, "0000");
    playerChanged_ = true;
  }
  Save(selected);
  accept();
  return true;
}

// Stores the player in the table and as the profile's default user, so the two agree. The list is
// written only if a command changed it since Open.
void TfrmPlayers::Save(const std::string& selected) {
  services_.table->Write(pos::PlayerName, selected);
  if (listChanged_) WritePlayers(*services_.profile, Names());
  services_.profile->WriteString(setting::UserDefault.section, setting::UserDefault.key, selected);
}

// Runs on every exit other than Select; false keeps the dialog open.
bool TfrmPlayers::CloseOtherwise() {
  if (RenameBadName()) return false;
  // Leaving without Select keeps the player who was current (under his new name, if renamed).
  Save(openedWith_);
  return true;
}

// Overrides the QDialog slot, so the Escape key and the window's close button pass the same check
// as Cancel.
void TfrmPlayers::reject() {
  if (CloseOtherwise()) QDialog::reject();
}

bool TfrmPlayers::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lboOperatori_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Insert) {
      NewPlayer();
      // True ends the handling here, so the list doesn't also react to the key.
      return true;
    }
    if (key == Qt::Key_Delete) {
      DeletePlayer();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Tells whether the dialog should be shown because a stored name is forbidden. It can be true only
// on the first call for a profile.
bool PlayerNamesNeedTheDialog(ProfileFile& profile) {
  if (profile.ReadString(section::Parameters, PlayersNamesChecked, "N") != "N") return false;
  // Set before the names are examined and whatever the result: a second call gives false even if a
  // bad name is still there. From then on RenameBadName catches it when the dialog is left.
  profile.WriteString(section::Parameters, PlayersNamesChecked, "Y");
  return FirstBadName(ReadPlayers(profile)).has_value();
}

}  // namespace quillon
