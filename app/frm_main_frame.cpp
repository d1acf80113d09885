// The window's frame: menus, toolbar with its pictures, time and score panels and the popups.
#include <QMenuBar>
#include <QStatusBar>

#include "app/frm_main.h"
#include "app/window_texts.h"
#include "store/settings.h"
#include "store/settings_keys.h"

namespace quillon {

// The action becomes a direct child of the window, which is what lets Action find it by name. A
// null handler leaves it disabled, so a caller that makes its own connection must enable it
// afterwards.
QAction* TfrmMain::AddCommand(QMenu* menu, const QString& objectName, const QString& text,
                              const QKeySequence& key, void (TfrmMain::*handler)()) {
  auto* action = new QAction(text, this);
  action->setObjectName(objectName);
  if (!key.isEmpty()) action->setShortcut(key);
  if (handler != nullptr) {
    // The lambda drops the checked state that triggered carries, since the handlers take no
    // argument.
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  } else {
    action->setEnabled(false);  // the command's behaviour is not offered yet
  }
  menu->addAction(action);
  // Shortcuts keep working in full screen, where the menu bar is hidden.
  addAction(action);
  return action;
}

// The object names are keys: the toolbar, its pictures and the methods that enable commands look
// the actions up by them. A renamed action must be renamed there too, because the result of the
// lookup is used without a null test.
void TfrmMain::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  AddCommand(file, "mnuNewGame", "&New game", Qt::Key_F2, &TfrmMain::NewGameCommand)
      ->setStatusTip("Deal a new game");
  AddCommand(file, "mnuRestartGame", "&Restart game", {}, &TfrmMain::RestartGameCommand)
      ->setStatusTip("Deal the same game again");
  AddCommand(file, "mnuSelectGameNumber", "S&elect a game number...", {},
             &TfrmMain::SelectDealNumberCommand)
      ->setStatusTip("Deal the game of a given number");
  AddCommand(file, "mnuOpenGame", "&Open a game...", QKeySequence(Qt::CTRL | Qt::Key_F12),
             &TfrmMain::OpenGameCommand)
      ->setStatusTip("Choose a game to play");
  AddCommand(file, "mnuQuitGame", "&Quit game", {}, &TfrmMain::QuitGameCommand)
      ->setStatusTip("Give up this game");
  file->addSeparator();
  AddCommand(file, "mnuPlayers", "&Players...", QKeySequence(Qt::CTRL | Qt::Key_L),
             &TfrmMain::PlayersCommand)
      ->setStatusTip("Choose, add, rename or delete players");
  file->addSeparator();
  AddCommand(file, "mnuExit", "E&xit", {}, nullptr)->setStatusTip("Close the program");
  // Closing is a slot of QWidget, not a handler AddCommand can take, so the entry is enabled and
  // connected by hand. It passes through closeEvent like the window's own close button, with the
  // same question and saving.
  Action("mnuExit")->setEnabled(true);
  connect(Action("mnuExit"), &QAction::triggered, this, &QWidget::close);

  QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
  AddCommand(game, "mnuUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), &TfrmMain::UndoCommand);
  AddCommand(game, "mnuRedo", "&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y), &TfrmMain::RedoCommand);
  game->addSeparator();
  AddCommand(game, "mnuAutoplay", "Auto&play", Qt::Key_F7, &TfrmMain::AutoplayCommand)
      ->setCheckable(true);
  game->addSeparator();
  AddCommand(game, "mnuInsertBookmark", "Insert &bookmark", {}, &TfrmMain::InsertBookmarkCommand);
  AddCommand(game, "mnuGotoBookmark", "Go &to bookmark", {}, &TfrmMain::GoToBookmarkCommand);
  game->addSeparator();
  AddCommand(game, "mnuStatistics", "&Statistics...", {}, &TfrmMain::StatisticsCommand)
      ->setStatusTip("Your statistics of this game and of all games");
  // Until a game is dealt there is nothing to take back, mark or play.
  for (const char* name :
       {"mnuUndo", "mnuRedo", "mnuAutoplay", "mnuInsertBookmark", "mnuGotoBookmark"}) {
    Action(QString::fromLatin1(name))->setEnabled(false);
  }

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  // Made without a handler because SetFullScreen needs the new checked state, which AddCommand's
  // handlers do not receive.
  QAction* full = AddCommand(view, "mnuFullScreen", "&Full screen", Qt::Key_F11, nullptr);
  full->setEnabled(true);
  full->setCheckable(true);
  connect(full, &QAction::triggered, this, [this](bool on) { SetFullScreen(on); });
  QAction* bar = AddCommand(view, "mnuStatusBar", "&Status bar", {}, nullptr);
  bar->setEnabled(true);
  bar->setCheckable(true);
  connect(bar, &QAction::triggered, this, [this](bool on) {
    // The table's value must be written first, as ApplyScrollBarAndStatusBar reads it; the
    // profile's copy keeps the choice.
    table_.Write(pos::StatusBarShown, on ? "Y" : "N");
    WriteFlag(setting::StatusBar, on);
    ApplyScrollBarAndStatusBar();
  });

  QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
  AddCommand(tools, "mnuCustomize", "C&ustomize...", QKeySequence(Qt::CTRL | Qt::Key_U),
             &TfrmMain::CustomizeCommand);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  AddCommand(help, "mnuRules", "&Rules", Qt::Key_F1, &TfrmMain::RulesCommand)
      ->setStatusTip("The rules of this game");
  AddCommand(help, "mnuContents", "&Contents", {}, &TfrmMain::ContentsCommand)
      ->setStatusTip("The rules of every game");
  help->addSeparator();
  QString about = QStringLiteral("A&bout [Program]...");
  about.replace(QStringLiteral("[Program]"), Q(ProgramName));
  AddCommand(help, "mnuAbout", about, {}, &TfrmMain::ShowAbout);
}

// Searches direct children only, so entries of the popup menus, which belong to their menus, are
// not found. Gives null for an unknown name.
QAction* TfrmMain::Action(const QString& objectName) const {
  return findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly);
}

void TfrmMain::CreateToolBar() {
  toolBar_ = addToolBar(QStringLiteral("Toolbar"));
  toolBar_->setObjectName(QStringLiteral("ToolBar1"));
  toolBar_->setMovable(false);
  // Replaces the main window's own toolbar menu with a signal, which CreatePopupMenus connects to
  // popToolBar_.
  toolBar_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Buttons from left to right; a null command stands for a separator.
  const struct {
    const char* command;
    const char* tip;
  } buttons[] = {{"mnuNewGame", "New game"},
                 {"mnuOpenGame", "Open a game"},
                 {nullptr, nullptr},
                 {"mnuUndo", "Undo"},
                 {"mnuRedo", "Redo"},
                 {"mnuAutoplay", "Autoplay"},
                 {"mnuStatistics", "Statistics"},
                 {nullptr, nullptr},
                 {"mnuRules", "Rules"},
                 {"mnuExit", "Exit"}};
  for (const auto& button : buttons) {
    if (button.command == nullptr) {
      toolBar_->addSeparator();
      continue;
    }
    QAction* action = Action(QString::fromLatin1(button.command));
    action->setToolTip(QString::fromLatin1(button.tip));
    // The button shares the menu's action, so enabling, checking or giving an icon to one changes
    // both.
    toolBar_->addAction(action);
  }
  // Shown only in full screen, where the menu bar with its own entry is hidden. It is not a menu
  // command, so it is created here and kept in a member.
  tbRestoreAfterFS_ = new QAction(QStringLiteral("Restore"), this);
  tbRestoreAfterFS_->setObjectName(QStringLiteral("tbRestoreAfterFS"));
  tbRestoreAfterFS_->setToolTip(QStringLiteral("Leave full screen"));
  connect(tbRestoreAfterFS_, &QAction::triggered, this, [this] { SetFullScreen(false); });
  toolBar_->addAction(tbRestoreAfterFS_);
  tbRestoreAfterFS_->setVisible(false);
}

void TfrmMain::CreatePanels() {
  auto* spacer = new QWidget(toolBar_);
  // The expanding spacer takes up the free width and pushes the panels to the right end of the
  // toolbar.
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  toolBar_->addWidget(spacer);
  lblScore_ = new QLabel(QStringLiteral("0"), toolBar_);
  lblScore_->setObjectName(QStringLiteral("lblScore"));
  lblTime_ = new QLabel(ClockText(0), toolBar_);
  lblTime_->setObjectName(QStringLiteral("lblTime"));
  for (QLabel* label : {lblScore_, lblTime_}) {
    label->setFrameShape(QFrame::StyledPanel);
    // Keeps a panel from changing width while its text is short, for example when the score goes
    // from 9 to 10.
    label->setMinimumWidth(70);
    label->setAlignment(Qt::AlignCenter);
    // Each label asks for its own menu; otherwise a right click would pass on to the toolbar and
    // open the toolbar's menu.
    label->setContextMenuPolicy(Qt::CustomContextMenu);
  }
  lblScore_->setToolTip(QStringLiteral("Score"));
  lblTime_->setToolTip(QStringLiteral("Time"));
  toolBar_->addWidget(lblScore_);
  auto* gap = new QWidget(toolBar_);
  gap->setFixedWidth(5);
  toolBar_->addWidget(gap);
  toolBar_->addWidget(lblTime_);
  auto* edge = new QWidget(toolBar_);
  edge->setFixedWidth(15);
  toolBar_->addWidget(edge);
}

void TfrmMain::CreatePopupMenus() {
  popTable_ = new QMenu(this);
  popTable_->setObjectName(QStringLiteral("popTable"));
  // All three entries open the same customize dialog.
  for (const char* text : {"Change card set", "Change deck", "Change background"}) {
    connect(popTable_->addAction(QString::fromLatin1(text)), &QAction::triggered, this,
            &TfrmMain::CustomizeCommand);
  }

  popToolBar_ = new QMenu(this);
  popToolBar_->setObjectName(QStringLiteral("popToolBar"));
  // Two entries share one key with opposite values and so act as a pair. The lambdas hold the key
  // by reference, so it must outlive the menu, as the setting constants do; a temporary would
  // dangle.
  auto addChoice = [this](const char* text, const TextKey& key, bool value) {
    QAction* action = popToolBar_->addAction(QString::fromLatin1(text));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, &key, value] {
      WriteFlag(key, value);
      ApplyToolBarSettings();
    });
    // Check marks are set afresh at each opening. With large icons on, the flag is true, so "Large
    // icons" compares equal and is checked while "Small icons" is not. This also restores the mark
    // Qt removes when the checked entry is clicked again.
    connect(popToolBar_, &QMenu::aboutToShow, action,
            [this, action, &key, value] { action->setChecked(ProfileFlag(key) == value); });
    return action;
  };
  addChoice("Large icons", setting::ToolBarLarge, true);
  addChoice("Small icons", setting::ToolBarLarge, false);
  popToolBar_->addSeparator();
  addChoice("Flat button", setting::ToolBarFlat, true);
  // Buttons are always flat on this desktop.
  addChoice("No flat button", setting::ToolBarFlat, false)->setEnabled(false);
  popToolBar_->addSeparator();
  addChoice("XP style", setting::ToolBarXp, true);
  addChoice("Win 98 style", setting::ToolBarXp, false);
  popToolBar_->addSeparator();
  QAction* showTime = popToolBar_->addAction(QStringLiteral("Show time"));
  QAction* showScore = popToolBar_->addAction(QStringLiteral("Show score"));
  for (QAction* a : {showTime, showScore}) a->setCheckable(true);
  // These two marks come from the table, which ApplyPanels reads as well, so they agree with the
  // panels.
  connect(popToolBar_, &QMenu::aboutToShow, this, [this, showTime, showScore] {
    showTime->setChecked(table_.Read(pos::ShowTime) == "Y");
    showScore->setChecked(table_.Read(pos::ShowScore) == "Y");
  });
  // Returns a callable that stores the state in table and profile and then applies it. The table
  // must be written before ApplyPanels, which reads it. The key is held by reference here too.
  auto panelSwitch = [this](Field field, const TextKey& key) {
    return [this, field, &key](bool on) {
      table_.Write(field, on ? "Y" : "N");
      WriteFlag(key, on);
      ApplyPanels();
    };
  };
  // "Show time" and "Show score" switch the panel from what it shows now.
  auto panelToggle = [this, panelSwitch](Field field, const TextKey& key) {
    // Takes no argument, so the action's checked state is ignored: "Y" in the table hides the
    // panel, and any other value shows it.
    return [this, field, set = panelSwitch(field, key)] { set(table_.Read(field) != "Y"); };
  };
  connect(showTime, &QAction::triggered, this, panelToggle(pos::ShowTime, setting::ShowTime));
  connect(showScore, &QAction::triggered, this, panelToggle(pos::ShowScore, setting::ShowScore));
  // The signal gives a point inside the toolbar, while popup expects screen coordinates.
  connect(toolBar_, &QWidget::customContextMenuRequested, this,
          [this](QPoint at) { popToolBar_->popup(toolBar_->mapToGlobal(at)); });

  // Builds a one-entry menu that can only hide its panel; the toolbar's menu brings the panel
  // back. The label is the menu's parent and deletes it.
  auto panelMenu = [this, panelSwitch](QLabel* label, const char* text, Field field,
                                       const TextKey& key) {
    auto* menu = new QMenu(label);
    connect(menu->addAction(QString::fromLatin1(text)), &QAction::triggered, this,
            [hide = panelSwitch(field, key)] { hide(false); });
    connect(label, &QWidget::customContextMenuRequested, menu,
            [menu, label](QPoint at) { menu->popup(label->mapToGlobal(at)); });
  };
  panelMenu(lblTime_, "&Hide", pos::ShowTime, setting::ShowTime);
  panelMenu(lblScore_, "Hide", pos::ShowScore, setting::ShowScore);
}

// Only "Y" counts as on; any other text is off.
bool TfrmMain::ProfileFlag(const TextKey& key) const { return ReadSetting(profile_, key) == "Y"; }

void TfrmMain::WriteFlag(const TextKey& key, bool on) {
  profile_.WriteString(key.section, key.key, on ? "Y" : "N");
}

// The resource name is put together from style, base and size. TB_UNDO with large icons gives
// TB_UNDO_LARGE in XP style and 2000_TB_UNDO_LARGE otherwise, with _DIS added for the disabled
// picture. A picture that fails to load is left out: without a disabled one Qt derives its own,
// and without any the icon is empty.
QIcon TfrmMain::ToolBarIcon(const std::string& base, bool hasDisabledPicture) {
  const std::string style = ProfileFlag(setting::ToolBarXp) ? "" : "2000_";
  const std::string size = ProfileFlag(setting::ToolBarLarge) ? "_LARGE" : "_SMALL";
  QIcon icon;
  QImage picture;
  if (loader_.LoadResourceBitmap(picture, style + base + size))
    icon.addPixmap(QPixmap::fromImage(picture));
  if (hasDisabledPicture && loader_.LoadResourceBitmap(picture, style + base + size + "_DIS")) {
    icon.addPixmap(QPixmap::fromImage(picture), QIcon::Disabled);
  }
  return icon;
}

// Rebuilds every toolbar icon, because a change of style or size changes all the resource names.
// The actions must exist and the main library must be open, so it first runs in Initialise, not in
// the constructor.
void TfrmMain::ApplyToolBarSettings() {
  const struct {
    const char* command;
    const char* picture;
    bool disabledPicture;
  } pictures[] = {{"mnuNewGame", "TB_NEW", false},      {"mnuOpenGame", "TB_OPEN", false},
                  {"mnuUndo", "TB_UNDO", true},         {"mnuRedo", "TB_REDO", true},
                  {"mnuAutoplay", "TB_AUTOPLAY", true}, {"mnuStatistics", "TB_STAT", false},
                  {"mnuRules", "TB_RULES", false},      {"mnuExit", "TB_EXIT", false}};
  for (const auto& p : pictures)
    Action(QString::fromLatin1(p.command))->setIcon(ToolBarIcon(p.picture, p.disabledPicture));
  tbRestoreAfterFS_->setIcon(ToolBarIcon("TB_RESTORE_AFTER_F11", false));
  // Goes with the size chosen in ToolBarIcon: 24 pixels for the _LARGE pictures, 16 for the _SMALL
  // ones.
  const int side = ProfileFlag(setting::ToolBarLarge) ? 24 : 16;
  toolBar_->setIconSize(QSize(side, side));
  toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  const bool tips = table_.Read(pos::ShowToolTips) != "N";
  for (QAction* action : toolBar_->actions()) {
    if (QWidget* button = toolBar_->widgetForAction(action)) {
      // The text is cleared on the button, not on the action, so it is still there when tips are
      // turned on again.
      button->setToolTip(tips ? action->toolTip() : QString());
    }
  }
  // Shown unless the setting is "N", unlike the panels, which need a "Y".
  toolBar_->setVisible(ReadSetting(profile_, setting::ToolBarVisible) != "N");
}

// Refreshes the score text as well, but leaves the time to UpdateTimeDisplay.
void TfrmMain::ApplyPanels() {
  lblTime_->setVisible(table_.Read(pos::ShowTime) == "Y");
  lblScore_->setVisible(table_.Read(pos::ShowScore) == "Y");
  lblScore_->setText(QString::fromStdString(table_.Read(pos::Score)));
}

void TfrmMain::ApplyScrollBarAndStatusBar() {
  // Hiding the bar also turns off wheel scrolling, and the next Relayout puts the table at
  // position 0.
  scrollBar_->setVisible(table_.Read(pos::VertScrollBar) == "Y");
  // Full screen overrides the setting without changing it. The menu's check mark below follows the
  // setting, so it can be on while the bar is hidden.
  const bool bar = table_.Read(pos::StatusBarShown) == "Y" && !fullScreen_.Fullscreen();
  statusBar()->setVisible(bar);
  Action("mnuStatusBar")->setChecked(table_.Read(pos::StatusBarShown) == "Y");
}

}  // namespace quillon
