#pragma once
// What the engine asks of the screen. The window implements it; tools and tests use the
// headless view, which only records what it was asked to show. No request has a default: a
// view that leaves one out does not compile.
#include <string>
#include <vector>

#include "core/card.h"
#include "core/message_sink.h"
#include "core/pile_lists.h"

namespace quillon {

class TableView : public MessageSink {
 public:
  // The window caption shows the current deal number; called after a new one is drawn.
  virtual void UpdateCaption() = 0;
  // The pile's cards changed: draw it anew on the table picture.
  virtual void RedrawPile(PileRef pile) = 0;
  // Everything may have changed (undo, redo, a new deal): draw the whole table anew.
  virtual void RedrawTable() = 0;
  // A refused action.
  virtual void Beep() = 0;
  // A sound of the resource library by name ("Foundation", "Tableau", "Stock", "Won" ...).
  virtual void PlaySound(const std::string& name) = 0;
  // The score (parameter block position 122), the pass count and the clock changed.
  virtual void RefreshScore() = 0;
  virtual void RefreshPass() = 0;
  virtual void RefreshClock() = 0;
  // The carried cards: lifted from `from` at `firstIndex`, held at (grabX, grabY) within the
  // first card; moved so that the image's top-left is at (x, y); put down.
  virtual void BeginCarriedImage(PileRef from, int firstIndex, int grabX, int grabY) = 0;
  virtual void MoveCarriedImage(int x, int y) = 0;
  virtual void EndCarriedImage() = 0;
  // A card glides from one place of the table to another.
  virtual void AnimateCardMove(CardCode card, int fromX, int fromY, int toX, int toY) = 0;
  // The pointer's shape, by the resource library's cursor number.
  virtual void SetPointerCursor(int cursorNumber) = 0;
};

class HeadlessTableView : public TableView {
 public:
  void InfoMessage(const std::string& text) override { messages.push_back(text); }
  void UpdateCaption() override { ++captionUpdates; }
  void RedrawPile(PileRef pile) override { redrawnPiles.push_back(pile); }
  void RedrawTable() override { ++tableRedraws; }
  void Beep() override { ++beeps; }
  void PlaySound(const std::string& name) override { sounds.push_back(name); }
  void RefreshScore() override { ++scoreRefreshes; }
  void RefreshPass() override { ++passRefreshes; }
  void RefreshClock() override { ++clockRefreshes; }
  void BeginCarriedImage(PileRef, int, int, int) override { ++carriedImages; }
  void MoveCarriedImage(int, int) override { ++carriedImageMoves; }
  void EndCarriedImage() override { ++carriedImageEnds; }
  void AnimateCardMove(CardCode card, int, int, int, int) override {
    animatedCards.push_back(card);
  }
  void SetPointerCursor(int cursorNumber) override { cursors.push_back(cursorNumber); }

  std::vector<std::string> messages;
  int captionUpdates = 0;
  std::vector<PileRef> redrawnPiles;
  int tableRedraws = 0;
  int beeps = 0;
  std::vector<std::string> sounds;
  int scoreRefreshes = 0;
  int passRefreshes = 0;
  int clockRefreshes = 0;
  int carriedImages = 0;
  int carriedImageMoves = 0;
  int carriedImageEnds = 0;
  std::vector<CardCode> animatedCards;
  std::vector<int> cursors;
};

}  // namespace quillon
