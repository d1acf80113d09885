#pragma once
// What the engine asks of the screen. The window implements it; tools and tests use the
// headless view, which only records what it was asked to show. Every request but the caption
// has a do-nothing default, so a view implements only what it can show.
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
  virtual void RedrawPile(PileRef /*pile*/) {}
  // Everything may have changed (undo, redo, a new deal): draw the whole table anew.
  virtual void RedrawTable() {}
  // A refused action.
  virtual void Beep() {}
  // A sound of the resource library by name ("Foundation", "Tableau", "Stock", "Won" ...).
  virtual void PlaySound(const std::string& /*name*/) {}
  // The score (parameter block position 122), the pass count and the clock changed.
  virtual void RefreshScore() {}
  virtual void RefreshPass() {}
  virtual void RefreshClock() {}
  // The carried cards: lifted from `from` at `firstIndex`, held at (grabX, grabY) within the
  // first card; moved so that the image's top-left is at (x, y); put down.
  virtual void BeginCarriedImage(PileRef /*from*/, int /*firstIndex*/, int /*grabX*/,
                                 int /*grabY*/) {}
  virtual void MoveCarriedImage(int /*x*/, int /*y*/) {}
  virtual void EndCarriedImage() {}
  // A card glides from one place of the table to another.
  virtual void AnimateCardMove(CardCode /*card*/, int /*fromX*/, int /*fromY*/, int /*toX*/,
                               int /*toY*/) {}
  // The pointer's shape, by the resource library's cursor number.
  virtual void SetPointerCursor(int /*cursorNumber*/) {}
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

  std::vector<std::string> messages;
  int captionUpdates = 0;
  std::vector<PileRef> redrawnPiles;
  int tableRedraws = 0;
  int beeps = 0;
  std::vector<std::string> sounds;
  int scoreRefreshes = 0;
  int passRefreshes = 0;
  int clockRefreshes = 0;
};

}  // namespace quillon
