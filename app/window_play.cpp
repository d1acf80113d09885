// The window side of play: the table widget's mouse goes to the table presenter, and the
// Game menu's history and autoplay commands.
#include <QKeyEvent>

#include "app/frm_main.h"

#include "core/text.h"
#include "engine/game_end.h"
#include "engine/history_commands.h"

namespace quillon {

// ---- the table widget's mouse ----

void TfrmMain::ConnectPointer() {
  tableWidget_->onPress = [this](Qt::MouseButton button, QPoint at) {
    presenter_.Press(button, at);
    UpdatePlayCommands();
  };
  tableWidget_->onMove = [this](QPoint at, bool down) { presenter_.Move(at, down); };
  tableWidget_->onRelease = [this](Qt::MouseButton button, QPoint at) {
    presenter_.Release(button, at);
    UpdatePlayCommands();
  };
  tableWidget_->onDoubleClick = [this](Qt::MouseButton button, QPoint at) {
    presenter_.DoubleClick(button, at);
    UpdatePlayCommands();
  };
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space || presenter_.Carrying()) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  presenter_.TurnStock();
  UpdatePlayCommands();
  event->accept();
}

void TfrmMain::ShowScore() {
  lblScore_->setText(QString::fromStdString(TrimRightBlanks(table_.Read(pos::Score))));
}

// ---- the Game menu ----

void TfrmMain::UpdatePlayCommands() {
  const bool playing = table_.stateFlags.IsSet(GameInProgress) && !presenter_.Carrying();
  Action("mnuUndo")->setEnabled(playing && engine_.history.Steps() > 0);
  Action("mnuRedo")->setEnabled(playing && engine_.history.RedoSteps() > 0);
  Action("mnuInsertBookmark")->setEnabled(playing && table_.Param(gp::NoBookmarks) != 1);
  Action("mnuGotoBookmark")->setEnabled(playing && engine_.history.HasBookmark());
  QAction* autoplay = Action("mnuAutoplay");
  autoplay->setEnabled(autoplay_.Enabled());
  autoplay->setChecked(autoplay_.Checked());
  autoplay_.Refresh();
}

void TfrmMain::UndoCommand() {
  presenter_.Handle([this] { Undo(engine_); });
  UpdatePlayCommands();
}

void TfrmMain::RedoCommand() {
  presenter_.Handle([this] { Redo(engine_); });
  UpdatePlayCommands();
}

void TfrmMain::InsertBookmarkCommand() {
  presenter_.Handle([this] { InsertBookmark(engine_); });
  UpdatePlayCommands();
}

void TfrmMain::GoToBookmarkCommand() {
  presenter_.Handle([this] { GoToBookmark(engine_); });
  UpdatePlayCommands();
}

// Switched on during a game, autoplay plays at once what may go up, and that may end it.
void TfrmMain::AutoplayCommand() {
  if (presenter_.Carrying()) return;
  presenter_.Handle([this] {
    autoplay_.Toggle();
    if (table_.stateFlags.IsSet(EndCheckPending)) EndGame(engine_);
  });
  UpdatePlayCommands();
}

}  // namespace quillon
