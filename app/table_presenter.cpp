#include "app/table_presenter.h"

#include "engine/autoplay.h"

#include <QApplication>
#include <algorithm>
#include <climits>
#include <utility>

#include "core/pile_string.h"
#include "deal/new_deal.h"
#include "engine/card_steps.h"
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

// The pile on which the card lies on top, if any.
std::optional<PileRef> PileToppedBy(const Table& table, CardCode card) {
  for (PileGroup group :
       {PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve, PileGroup::Stock}) {
    const PileList& list = table.piles.List(group);
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      if (!list[i].empty() && TopCode(list[i]) == card) return PileRef{group, i};
    }
  }
  return std::nullopt;
}

}  // namespace

TablePresenter::TablePresenter(Table& table, Engine& engine, CardGraphics& cards,
                               ResourceLoader& loader, MessageSink& messages, TableWidget& widget,
                               TableFrame& frame)
    : table_(table),
      engine_(engine),
      cards_(cards),
      loader_(loader),
      messages_(messages),
      widget_(widget),
      frame_(frame),
      renderer_(table, cards, loader, messages),
      // The carried cards move over the renderer's surface and TableBuffer.
      motion_(table, cards, {renderer_.MotionSurface(), renderer_.MotionTableBuffer()}),
      pointer_(engine),
      sounds_(table, loader) {
  renderer_.onSurfaceChanged = [this](const QRect& r) { widget_.update(r); };
  widget_.SetSurface(&renderer_.Surface());
  motion_.onSurfaceChanged = [this](const QRect& r) {
    widget_.update(r);
    motionDirty_ += r;
  };
  // During a flight nothing else runs: each step is shown before the wait.
  motion_.flush = [this] {
    widget_.repaint(motionDirty_);
    motionDirty_ = QRegion();
  };
}

// ---- what the engine asks of the window ----

void TablePresenter::InfoMessage(const std::string& text) {
  // The box waits for the player: the table behind it shows the command's moves so far.
  DrawPendingPiles();
  messages_.InfoMessage(text);
}

void TablePresenter::UpdateCaption() { frame_.UpdateCaption(); }

void TablePresenter::RedrawPile(PileRef pile) {
  std::erase(pendingPiles_, pile);
  pendingPiles_.push_back(pile);
  if (commandDepth_ == 0) DrawPendingPiles();
}

void TablePresenter::RedrawTable() {
  DrawWholeTable();
  frame_.UpdateScrollRange();
  frame_.ShowScore();
  frame_.UpdatePlayCommands();
}

void TablePresenter::Beep() { QApplication::beep(); }

void TablePresenter::PlaySound(const std::string& name) { sounds_.Play(name); }

void TablePresenter::RefreshScore() { frame_.ShowScore(); }

void TablePresenter::RefreshPass() { frame_.UpdatePlayCommands(); }

void TablePresenter::RefreshClock() { frame_.UpdateTimeDisplay(); }

void TablePresenter::BeginCarriedImage(PileRef from, int firstIndex, int, int) {
  motion_.LiftPileCards(from, firstIndex);
  // The pile is drawn without the lifted cards; they stay in it until a move.
  carried_ = PileCut{from, firstIndex};
  RedrawPile(from);
  DrawPendingPiles();
  // The cards stay in sight at their place until the pointer moves them.
  const PilePoint at =
      CardPosition(table_, from, firstIndex, cards_.CardWidth(), cards_.CardHeight());
  motion_.MoveImageTo(at.x, at.y, false);
}

void TablePresenter::MoveCarriedImage(int x, int y) {
  DrawPendingPiles();
  motion_.MoveImageTo(x, y, false);
}

void TablePresenter::EndCarriedImage() {
  motion_.HideImage();
  if (!carried_) return;
  // Moved or put back, the source pile shows its cards as they now are.
  const PileRef from = carried_->pile;
  carried_.reset();
  RedrawPile(from);
}

void TablePresenter::AnimateCardMove(CardCode card, int fromX, int fromY, int toX, int toY) {
  if (!Animates(pos::CardsAnimate)) return;
  // A card the engine has already laid on its new pile leaves the picture for the flight, so
  // it does not wait at its goal while it flies there.
  const std::optional<PileRef> landed = PileToppedBy(table_, card);
  if (landed) {
    landing_ = PileCut{*landed, CardCount(table_.piles.Pile(*landed)) - 1};
    RedrawPile(*landed);
  }
  DrawPendingPiles();
  motion_.PrepareCard(card);
  motion_.AnimateMove({{fromX, fromY}, {toX, toY}, false, false});
  if (!landed) return;
  landing_.reset();
  RedrawPile(*landed);
}

void TablePresenter::SetPointerCursor(int cursorNumber) {
  if (cursorNumber == shownCursor_) return;
  shownCursor_ = cursorNumber;
  auto known = cursors_.find(cursorNumber);
  if (known == cursors_.end())
    known = cursors_.emplace(cursorNumber, loader_.MainWindowCursor(cursorNumber)).first;
  widget_.setCursor(known->second);
}

// ---- the table widget's mouse ----

void TablePresenter::Press(Qt::MouseButton button, QPoint at) {
  const auto b = ButtonOf(button);
  if (b) Handle([&] { pointer_.TablePress(*b, at.x(), at.y()); });
}

void TablePresenter::Move(QPoint at, bool buttonDown) {
  Handle([&] { pointer_.TableMove(at.x(), at.y(), buttonDown); });
}

void TablePresenter::Release(Qt::MouseButton button, QPoint at) {
  const auto b = ButtonOf(button);
  if (b) Handle([&] { pointer_.TableRelease(*b, at.x(), at.y()); });
}

// A double-click is its own event and, as on the desktop it came from, also the second press.
void TablePresenter::DoubleClick(Qt::MouseButton button, QPoint at) {
  const auto b = ButtonOf(button);
  if (!b) return;
  Handle([&] {
    if (*b == PointerButton::Left) pointer_.TableDoubleClick(at.x(), at.y());
    pointer_.TablePress(*b, at.x(), at.y());
  });
}

void TablePresenter::TurnStock() {
  // A press one pixel inside the stock's corner, released away from every pile: the stock's
  // own press-and-release protocol then turns or redeals.
  const TMainGame& game = table_.mainGame;
  Handle([&] {
    pointer_.TablePress(PointerButton::Left, game.StockLeft(StockIndex) + 1,
                        game.StockTop(StockIndex) + 1);
    pointer_.TableRelease(PointerButton::Left, 0, 0);
  });
}

// ---- drawing ----

void TablePresenter::Handle(const std::function<void()>& command) {
  ++commandDepth_;
  command();
  if (--commandDepth_ == 0) DrawPendingPiles();
}

void TablePresenter::DrawPendingPiles() {
  for (PileRef pile : std::exchange(pendingPiles_, {})) renderer_.RedrawPile(pile, HiddenTop(pile));
}

int TablePresenter::HiddenTop(PileRef pile) const {
  int shown = INT_MAX;
  const auto cut = [&](const PileCut& part) {
    if (part.pile == pile) shown = std::min(shown, part.shownCards);
  };
  if (carried_) cut(*carried_);
  if (landing_) cut(*landing_);
  for (const PileCut& part : dealing_) cut(part);
  if (shown == INT_MAX) return 0;
  return std::max(CardCount(table_.piles.Pile(pile)) - shown, 0);
}

void TablePresenter::DrawWholeTable() {
  // Everything waiting to be drawn is drawn with the rest.
  pendingPiles_.clear();
  WriteCardSteps(table_, cards_.CardWidth(), cards_.CardHeight());
  renderer_.DrawTable([this](PileRef pile) { return HiddenTop(pile); });
  DealShown(engine_);
}

bool TablePresenter::Animates(Field setting) const {
  return table_.Read(setting) != "N" && widget_.isVisible();
}

void TablePresenter::AnimateDeal() {
  if (!Animates(pos::DealAnimation)) return;
  dealing_.clear();
  for (PileGroup group : DealtGroups) {
    const PileList& list = table_.piles.List(group);
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      const PileRef pile{group, i};
      if (!list[i].empty() && IsPileShown(table_, pile)) dealing_.push_back({pile, 0});
    }
  }
  DrawWholeTable();
  const PileRef stock{PileGroup::Stock, StockIndex};
  const PilePoint stockAt = IsPileShown(table_, stock) ? PileBase(table_, stock) : PilePoint{};
  const QPoint origin(stockAt.x, stockAt.y);
  const int w = cards_.CardWidth();
  const int h = cards_.CardHeight();
  for (int round = 0;; ++round) {
    bool any = false;
    for (PileCut& part : dealing_) {
      const PileString& cards = table_.piles.Pile(part.pile);
      if (CardCount(cards) <= round) continue;
      any = true;
      // The card goes where it lies on the pile as dealt so far.
      const PilePoint place =
          CardPosition(table_, part.pile, BottomCards(cards, round), round, w, h);
      motion_.DealCard(CardAt(cards, round), origin, {place.x, place.y});
      part.shownCards = round + 1;
      renderer_.RedrawPile(part.pile, HiddenTop(part.pile));
    }
    if (!any) break;
  }
  // Whatever the fans squeezed on the way, the table ends exactly as dealt.
  dealing_.clear();
  DrawWholeTable();
  widget_.repaint();
}

}  // namespace quillon
