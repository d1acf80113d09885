/*
 * Turns a pile and a card depth into pointer coordinates and sends them to the input as presses,
 * moves and releases. Clicks and drags both take their press point from GesturePoint, which asks
 * the hit test where the card can be reached. A gesture's points are all computed before its first
 * event, so a table that changes on the press does not shift the rest.
 */
#include "solver/player_gestures.h"

#include <array>

#include "core/card_size.h"

namespace quillon {

namespace {
// How far inside a card the pointer presses it.
constexpr int PressInset = 2;
// A drag passes through this many points on its way to the release.
constexpr int DragSteps = 4;

// The index may be one past the top card: DragCard passes the card count to get the next card's
// place.
CardRect RectAt(const Table& table, PileRef pile, int index) {
  const CardSizeClass size = CurrentCardSize(table);
  const PilePoint p = CardPosition(table, pile, index, size.width, size.height);
  return {p.x, p.y, p.x + size.width, p.y + size.height};
}
}  // namespace

PilePoint GesturePoint(const Table& table, PileRef pile, int depth) {
  const int count = CardCount(table.piles.Pile(pile));
  if (count == 0) {
    const CardRect base = TopCardRect(table, pile);
    return {base.left + PressInset, base.top + PressInset};
  }
  // Depth counts from the top and index from the bottom: of 7 cards, depth 2 is index 4. The depth
  // must be below the count.
  const int index = count - 1 - depth;
  const CardRect r = RectAt(table, pile, index);
  // The first point of the card that no card above it covers.
  const std::array<PilePoint, 5> tries = {{{r.left + PressInset, r.top + PressInset},
                                           {r.right - PressInset, r.top + PressInset},
                                           {r.left + PressInset, r.bottom - PressInset},
                                           {r.right - PressInset, r.bottom - PressInset},
                                           {(r.left + r.right) / 2, (r.top + r.bottom) / 2}}};
  for (const PilePoint& p : tries) {
    const PileHit hit = PileAt(table, p.x, p.y, true);
    if (hit.pile == pile && hit.index == index) return p;
  }
  return tries.front();
}

void ClickPile(PointerInput& input, const Table& table, PileRef pile, int depth,
               PointerButton button, bool twice) {
  const PilePoint p = GesturePoint(table, pile, depth);
  input.TablePress(button, p.x, p.y);
  input.TableRelease(button, p.x, p.y);
  if (!twice) return;
  input.TableDoubleClick(p.x, p.y);
  input.TablePress(button, p.x, p.y);
  input.TableRelease(button, p.x, p.y);
}

void DragCard(PointerInput& input, const Table& table, PileRef from, int depth, PileRef to) {
  const PilePoint press = GesturePoint(table, from, depth);
  const CardRect card = RectAt(table, from, CardCount(table.piles.Pile(from)) - 1 - depth);
  const int toCount = CardCount(table.piles.Pile(to));
  const CardRect place = toCount == 0 ? TopCardRect(table, to) : RectAt(table, to, toCount);
  // Keeps the pointer's offset within the card, so the card's corner lands on the place: pressed
  // at x 102 on a card at 100, it is released at 302 for a place at 300.
  const PilePoint release{place.left + press.x - card.left, place.top + press.y - card.top};
  input.TablePress(PointerButton::Left, press.x, press.y);
  for (int step = 1; step <= DragSteps; ++step) {
    // Multiplying before dividing makes the last step land exactly on the release point: from 102
    // to 302 the moves go to 152, 202, 252 and 302.
    input.TableMove(press.x + (release.x - press.x) * step / DragSteps,
                    press.y + (release.y - press.y) * step / DragSteps, true);
  }
  input.TableRelease(PointerButton::Left, release.x, release.y);
}

// Works on an empty stock too, since the press then goes to its base place.
void ClickStock(PointerInput& input, const Table& table) {
  ClickPile(input, table, TheStock, 0, PointerButton::Left, false);
}

}  // namespace quillon
