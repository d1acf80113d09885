#pragma once
// The player's mouse on the table: the pile and card under the pointer, presses that lift a
// card or a run, the carry that follows the pointer, the drop at the release (or the way back
// when no pile takes the cards), the stock press, peeking and the click shortcuts that send a
// card to the best pile without dragging.
#include <optional>

#include "engine/engine.h"
#include "engine/pile_geometry.h"
#include "engine/pile_places.h"

namespace quillon {

enum class PointerButton { Left, Right, Middle };

// What lies under a point of the table.
struct PileHit {
  std::optional<PileRef> pile;  // none: nothing of the table is there
  CardCode card = EmptySlot;    // the card under the point; EmptySlot over an empty pile
  int index = -1;               // its place in the pile (0 = bottom); -1 without a card
  CardRect rect{};              // the card's rectangle (the pile's base place when empty)
};

// The pile and card at (x, y): the stock group, then the columns, the foundations and the
// reserves. Without alsoEmpty a column or reserve is hit only where one of its cards lies.
PileHit PileAt(const Table& table, int x, int y, bool alsoEmpty);

// The card of a fanned pile under the point: the uppermost card whose rectangle holds it.
// Returns its index in the pile, or -1.
int CardInFan(const Table& table, PileRef pile, int x, int y);

// Which piles a click shortcut may send a card to.
struct ShortcutTargets {
  bool foundations = false;
  bool tableaus = false;  // also the reserves and the waste
};

class PointerInput {
 public:
  explicit PointerInput(Engine& engine);

  // Positions are in the table's window coordinates (scroll already applied by the geometry).
  void TablePress(PointerButton button, int x, int y);
  void TableMove(int x, int y, bool buttonDown);
  void TableRelease(PointerButton button, int x, int y);
  void TableDoubleClick(int x, int y);
  bool Carrying() const;

  // Starts carrying the card (alone or the run from it) that lies in `rect` of `from`,
  // pressed at (x, y).
  void BeginCarry(PileRef from, int index, CardCode card, const CardRect& rect, int x, int y,
                  bool singleCard);
  // Puts the carried cards back in their place; the piles are left as they are.
  void ReturnCarriedCards();
  // Moves the card to the first pile of the allowed kinds that takes it: foundations, then
  // columns (non-empty ones before empty ones), reserves, the waste. The foundation check
  // skips the foundations while every foundation waits empty for a card of its own choosing.
  bool SendCardToBestPile(CardCode card, bool singleCard, bool foundationCheck,
                          ShortcutTargets targets);

  // Where a peeked card is shown whole; none when no card is peeked.
  std::optional<PilePoint> PeekPosition() const { return peek_; }

 private:
  void ClickShortcut(const PileHit& hit, ShortcutTargets targets, bool doubleClick);
  void PressPile(const PileHit& hit, int x, int y);
  void PressTableau(const PileHit& hit, int x, int y);
  void PressReserve(const PileHit& hit, int x, int y);
  void PressFoundation(const PileHit& hit, int x, int y);
  void Peek(const PileHit& hit);
  bool ShortcutEligible(const PileHit& hit, bool& singleCard);
  void DropCarriedCards();
  void AfterRelease();
  void EndGameIfPending();
  bool Option(Field field) const;
  void ShowCursor(bool carrying);

  Engine& engine_;
  std::optional<PilePoint> peek_;
};

}  // namespace quillon
