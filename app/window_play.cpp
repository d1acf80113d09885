// The window side of play: the table widget's mouse goes to the pointer input, the engine's
// requests come back as drawing, cursors and panels, and the Game menu's history and autoplay
// commands.
#include <QApplication>
#include <QKeyEvent>

#include "app/frm_main.h"

#include "core/pile_string.h"
#include "core/text.h"
#include "engine/game_end.h"
#include "engine/history_commands.h"
#include "engine/pile_geometry.h"

namespace quillon {

namespace {
std::optional<PointerButton> ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return PointerButton::Left;
    case Qt::RightButton: return PointerButton::Right;
    case Qt::MiddleButton: return PointerButton::Middle;
    default: return std::nullopt;
  }
}

constexpr PileGroup DealtGroups[] = {PileGroup::Tableau, PileGroup::Reserve, PileGroup::Foundation};
}  // namespace

// ---- what the engine asks of the window ----

void WindowTableView::RedrawPile(PileRef pile) {
  if (form_.renderer_) form_.renderer_->RedrawPile(pile);
}

void WindowTableView::RedrawTable() { form_.RedrawWholeTable(); }

void WindowTableView::Beep() { QApplication::beep(); }

void WindowTableView::RefreshScore() { form_.ShowScore(); }

void WindowTableView::RefreshPass() { form_.UpdatePlayCommands(); }

void WindowTableView::RefreshClock() { form_.UpdateTimeDisplay(); }

void WindowTableView::BeginCarriedImage(PileRef from, int firstIndex, int, int) {
  form_.ShowCarriedImage(from, firstIndex);
}

void WindowTableView::MoveCarriedImage(int x, int y) { form_.MoveCarriedImage(x, y); }

void WindowTableView::EndCarriedImage() { form_.EndCarriedImage(); }

void WindowTableView::AnimateCardMove(CardCode card, int fromX, int fromY, int toX, int toY) {
  form_.AnimateCard(card, {fromX, fromY}, {toX, toY});
}

void WindowTableView::SetPointerCursor(int cursorNumber) { form_.ShowPointerCursor(cursorNumber); }

// ---- the table widget's mouse ----

void TfrmMain::ConnectPointer() {
  // The carried cards move over the renderer's surface and TableBuffer.
  MotionImages images{renderer_->MotionSurface(), renderer_->MotionTableBuffer()};
  motion_ = std::make_unique<CardMotion>(table_, cards_, images);
  motion_->onSurfaceChanged = [this](const QRect& r) {
    tableWidget_->update(r);
    motionDirty_ += r;
  };
  // During a flight nothing else runs: each step is shown before the wait.
  motion_->flush = [this] {
    tableWidget_->repaint(motionDirty_);
    motionDirty_ = QRegion();
  };

  tableWidget_->onPress = [this](Qt::MouseButton button, QPoint at) {
    if (const auto b = ButtonOf(button)) pointer_.TablePress(*b, at.x(), at.y());
    UpdatePlayCommands();
  };
  tableWidget_->onMove = [this](QPoint at, bool down) { pointer_.TableMove(at.x(), at.y(), down); };
  tableWidget_->onRelease = [this](Qt::MouseButton button, QPoint at) {
    if (const auto b = ButtonOf(button)) pointer_.TableRelease(*b, at.x(), at.y());
    UpdatePlayCommands();
  };
  // A double-click is its own event and, as on the desktop it came from, also the second press.
  tableWidget_->onDoubleClick = [this](Qt::MouseButton button, QPoint at) {
    const auto b = ButtonOf(button);
    if (!b) return;
    if (*b == PointerButton::Left) pointer_.TableDoubleClick(at.x(), at.y());
    pointer_.TablePress(*b, at.x(), at.y());
    UpdatePlayCommands();
  };
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space || pointer_.Carrying()) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  // A press one pixel inside the stock's corner, released away from every pile: the stock's
  // own press-and-release protocol then turns or redeals.
  const TMainGame& game = table_.mainGame;
  pointer_.TablePress(PointerButton::Left, game.StockLeft(StockIndex) + 1, game.StockTop(StockIndex) + 1);
  pointer_.TableRelease(PointerButton::Left, 0, 0);
  UpdatePlayCommands();
  event->accept();
}

void TfrmMain::ShowCarriedImage(PileRef from, int firstIndex) {
  if (!motion_) return;
  motion_->LiftPileCards(from, firstIndex);
  // The pile is drawn without the lifted cards; its string stays as it is until a move.
  PileString& cards = table_.piles.Pile(from);
  const PileString whole = cards;
  cards.resize(std::min<std::size_t>(whole.size(), static_cast<std::size_t>(firstIndex) * 3));
  renderer_->RedrawPile(from);
  cards = whole;
  carriedFrom_ = from;
  // The cards stay in sight at their place until the pointer moves them.
  const PilePoint at = CardPosition(table_, from, firstIndex, cards_.CardWidth(), cards_.CardHeight());
  motion_->MoveImageTo(at.x, at.y, false);
}

void TfrmMain::MoveCarriedImage(int x, int y) {
  if (motion_) motion_->MoveImageTo(x, y, false);
}

void TfrmMain::EndCarriedImage() {
  if (!motion_) return;
  motion_->HideImage();
  // Moved or put back, the source pile shows its cards as they now are.
  if (carriedFrom_) renderer_->RedrawPile(*carriedFrom_);
  carriedFrom_.reset();
}

bool TfrmMain::Animates(Field setting) const {
  return motion_ && table_.Read(setting) != "N" && tableWidget_->isVisible();
}

namespace {
// The pile on which the card lies on top, if any.
std::optional<PileRef> PileToppedBy(const Table& table, CardCode card) {
  for (PileGroup group : {PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve, PileGroup::Stock}) {
    const PileList& list = table.piles.List(group);
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      if (!list[i].empty() && TopCode(list[i]) == card) return PileRef{group, i};
    }
  }
  return std::nullopt;
}
}  // namespace

void TfrmMain::AnimateCard(CardCode card, QPoint from, QPoint to) {
  if (!Animates(pos::CardsAnimate)) return;
  // A card the engine has already laid on its new pile leaves the picture for the flight, so
  // it does not wait at its goal while it flies there.
  const std::optional<PileRef> landed = PileToppedBy(table_, card);
  PileString whole;
  if (landed) {
    PileString& cards = table_.piles.Pile(*landed);
    whole = cards;
    cards.resize(whole.size() - CardText(card).size());
    renderer_->RedrawPile(*landed);
    cards = whole;
  }
  motion_->PrepareCard(card);
  motion_->AnimateMove({from, to, false, false});
  if (landed) renderer_->RedrawPile(*landed);
}

void TfrmMain::ShowPointerCursor(int cursorNumber) {
  if (cursorNumber == shownCursor_) return;
  shownCursor_ = cursorNumber;
  auto known = cursors_.find(cursorNumber);
  if (known == cursors_.end()) known = cursors_.emplace(cursorNumber, loader_.MainWindowCursor(cursorNumber)).first;
  tableWidget_->setCursor(known->second);
}

void TfrmMain::RedrawWholeTable() {
  if (!renderer_) return;
  renderer_->DrawTable();
  UpdateScrollRange();
  ShowScore();
  UpdatePlayCommands();
}

void TfrmMain::ShowScore() { lblScore_->setText(QString::fromStdString(TrimRightBlanks(table_.Read(pos::Score)))); }

// The dealt cards fly one by one from the stock to their places, round by round over the
// columns, then the reserves and the foundations.
void TfrmMain::AnimateDeal() {
  if (!Animates(pos::DealAnimation)) return;
  std::vector<std::pair<PileRef, PileString>> dealt;
  for (PileGroup group : DealtGroups) {
    PileList& list = table_.piles.List(group);
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      const PileRef pile{group, i};
      if (list[i].empty() || !IsPileShown(table_, pile)) continue;
      dealt.emplace_back(pile, list[i]);
      list[i].clear();
    }
  }
  renderer_->DrawTable();
  const PileRef stock{PileGroup::Stock, StockIndex};
  const PilePoint stockAt = IsPileShown(table_, stock) ? PileBase(table_, stock) : PilePoint{};
  const QPoint origin(stockAt.x, stockAt.y);
  const int w = cards_.CardWidth();
  const int h = cards_.CardHeight();
  for (int round = 0;; ++round) {
    bool any = false;
    for (auto& [pile, cards] : dealt) {
      if (CardCount(cards) <= round) continue;
      any = true;
      PileString& onTable = table_.piles.Pile(pile);
      const PilePoint place = CardPosition(table_, pile, round, w, h);
      motion_->DealCard(CardAt(cards, round), origin, {place.x, place.y});
      onTable = cards.substr(0, static_cast<std::size_t>(round + 1) * 3);
      renderer_->RedrawPile(pile);
    }
    if (!any) break;
  }
  // Whatever the fans squeezed on the way, the table ends exactly as dealt.
  for (auto& [pile, cards] : dealt) table_.piles.Pile(pile) = cards;
  renderer_->DrawTable();
  tableWidget_->repaint();
}

// ---- the Game menu ----

void TfrmMain::UpdatePlayCommands() {
  const bool playing = table_.stateFlags.IsSet(GameInProgress) && !pointer_.Carrying();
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
  Undo(engine_);
  UpdatePlayCommands();
}

void TfrmMain::RedoCommand() {
  Redo(engine_);
  UpdatePlayCommands();
}

void TfrmMain::InsertBookmarkCommand() {
  InsertBookmark(engine_);
  UpdatePlayCommands();
}

void TfrmMain::GoToBookmarkCommand() {
  GoToBookmark(engine_);
  UpdatePlayCommands();
}

// Switched on during a game, autoplay plays at once what may go up, and that may end it.
void TfrmMain::AutoplayCommand() {
  if (pointer_.Carrying()) return;
  autoplay_.Toggle();
  if (table_.stateFlags.IsSet(EndCheckPending)) EndGame(engine_);
  UpdatePlayCommands();
}

}  // namespace quillon
