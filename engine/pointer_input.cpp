#include "engine/pointer_input.h"

#include "engine/codes/autoplay_foundations.h"
#include "engine/codes/base_code.h"
#include "engine/codes/code_of.h"
#include "engine/codes/input_switch.h"
#include "engine/codes/lifting.h"
#include "engine/codes/redeal_kind.h"
#include "engine/codes/run_carrying.h"
#include "engine/codes/spreading.h"
#include "engine/codes/waste.h"
#include "engine/special_kinds.h"

#include <algorithm>

#include "engine/autoplay.h"
#include "engine/building_rules.h"
#include "engine/card_location.h"
#include "engine/carried_cards.h"
#include "engine/drop_card.h"
#include "engine/game_end.h"
#include "engine/moves.h"
#include "engine/pile_geometry.h"
#include "engine/ranks.h"
#include "engine/stock_rules.h"

namespace quillon {

namespace {
// Cursors: the system arrow, and the carrying form of each style ten entries above it.
constexpr int SystemArrowStyle = 10;
constexpr int SystemArrowCursor = 0;
constexpr int CarryingCursorOffset = 10;
constexpr int DefaultCursorStyle = 10;
// A sweep moves each card at most once per release; this bounds a game that never settles.
constexpr int MaxSweeps = CardCodeCount;

bool Contains(const CardRect& r, int x, int y) {
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

int GroupSize(const Table& table, PileGroup group) {
  switch (group) {
    case PileGroup::Stock: return StockPileCount;
    case PileGroup::Foundation: return std::clamp(table.Param(gp::Foundations), 0, MaxFoundations);
    case PileGroup::Tableau:
      return std::clamp(table.Param(gp::TableauColumns), 0, MaxTableauColumns);
    case PileGroup::Reserve: return std::clamp(table.Param(gp::Reserves), 0, MaxReserves);
  }
  return 0;
}

CardRect CardRectAt(const Table& table, PileRef pile, int index) {
  const CardSizeClass size = CurrentCardSize(table);
  const PilePoint p = CardPosition(table, pile, index, size.width, size.height);
  return {p.x, p.y, p.x + size.width, p.y + size.height};
}

int TopIndex(const Table& table, PileRef pile) { return CardCount(table.piles.Pile(pile)) - 1; }

bool IsFaceUp(const Table& table, CardCode card) {
  return card > EmptySlot && table.cardTable.IsFaceUp(card);
}

PileHit HitCard(const Table& table, PileRef pile, int index) {
  if (index < 0) return {pile, EmptySlot, -1, TopCardRect(table, pile)};
  return {pile, CardAt(table.piles.Pile(pile), index), index, CardRectAt(table, pile, index)};
}

bool CoverageHolds(const Table& table, PileRef pile, int x, int y) {
  const CardSizeClass size = CurrentCardSize(table);
  const PileArea a = PileCoverage(table, pile, size.width, size.height);
  return a.left <= x && x < a.right && a.top <= y && y < a.bottom;
}

// A fanned pile (column or reserve) under the point.
std::optional<PileHit> FanHit(const Table& table, PileRef pile, int x, int y, bool alsoEmpty) {
  if (!IsPileShown(table, pile) || !CoverageHolds(table, pile, x, y)) return std::nullopt;
  const int index = CardInFan(table, pile, x, y);
  if (index >= 0) return HitCard(table, pile, index);
  if (alsoEmpty) return HitCard(table, pile, -1);
  return std::nullopt;
}

std::optional<PileHit> StackHit(const Table& table, PileRef pile, int x, int y) {
  if (!IsPileShown(table, pile) || !Contains(TopCardRect(table, pile), x, y)) return std::nullopt;
  return HitCard(table, pile, TopIndex(table, pile));
}
}  // namespace

int CardInFan(const Table& table, PileRef pile, int x, int y) {
  const PileString& cards = table.piles.Pile(pile);
  for (int i = CardCount(cards) - 1; i >= 0; --i) {
    if (CardAt(cards, i) == EmptySlot) continue;
    if (Contains(CardRectAt(table, pile, i), x, y)) return i;
  }
  return -1;
}

PileHit PileAt(const Table& table, int x, int y, bool alsoEmpty) {
  for (int i = 0; i < StockPileCount; ++i) {
    if (auto hit = StackHit(table, {PileGroup::Stock, i}, x, y)) return *hit;
  }
  const int columns = GroupSize(table, PileGroup::Tableau);
  const bool lastFirst =
      CodeOf<TableauSpreading>(table, gp::TableauSpreading) == TableauSpreading::RowLastOnTop;
  for (int k = 0; k < columns; ++k) {
    const int i = lastFirst ? columns - 1 - k : k;
    if (auto hit = FanHit(table, {PileGroup::Tableau, i}, x, y, alsoEmpty)) return *hit;
  }
  for (int i = 0; i < GroupSize(table, PileGroup::Foundation); ++i) {
    const PileRef pile{PileGroup::Foundation, i};
    if (IsPileShown(table, pile) && CoverageHolds(table, pile, x, y)) {
      return HitCard(table, pile, TopIndex(table, pile));
    }
  }
  for (int i = 0; i < GroupSize(table, PileGroup::Reserve); ++i) {
    if (auto hit = FanHit(table, {PileGroup::Reserve, i}, x, y, alsoEmpty)) return *hit;
  }
  return {};
}

PointerInput::PointerInput(Engine& engine) : engine_(engine) {}

bool PointerInput::Carrying() const { return engine_.carry.Active(); }

bool PointerInput::Option(Field field) const { return engine_.table.Read(field) == "Y"; }

void PointerInput::ShowCursor(bool carrying) {
  int style = DefaultCursorStyle;
  const std::string text = engine_.table.Read(pos::CursorChoice);
  if (!text.empty() && text.find_first_not_of("0123456789 ") == std::string::npos &&
      text.find_first_of("0123456789") != std::string::npos) {
    style = std::stoi(text);
  }
  if (style == SystemArrowStyle) {
    engine_.view.SetPointerCursor(SystemArrowCursor);
    return;
  }
  engine_.view.SetPointerCursor(carrying ? style + CarryingCursorOffset : style);
}

void PointerInput::TablePress(PointerButton button, int x, int y) {
  Table& table = engine_.table;
  if (!table.stateFlags.IsSet(GameInProgress) || Carrying()) return;
  engine_.carry.moved = false;
  if (table.stateFlags.IsSet(SwallowNextPress)) {
    table.stateFlags.Set(SwallowNextPress, 0);
    return;
  }
  engine_.view.RefreshClock();
  table.mainGame.SetWord(word::PressX, x);
  table.mainGame.SetWord(word::PressY, y);
  const PileHit hit = PileAt(table, x, y, false);
  if (button == PointerButton::Right && RightButtonSendsCard(SpecialKindOf(table))) {
    ClickShortcut(hit, {Option(pos::RightClickToFoundations), Option(pos::RightClickToTableaus)},
                  false);
    return;
  }
  // The middle button is the window's way to look at a covered card.
  if (button != PointerButton::Left) {
    Peek(hit);
    return;
  }
  if (CodeOf<InputSwitch>(table, gp::InputSwitch) == InputSwitch::SingleClick) {
    ClickShortcut(hit, {true, true}, false);
    return;
  }
  // Games played by selecting cards have no lifting; their presses are not handled here.
  if (table.Param(gp::DrawingSwitch) != 0) return;
  PressPile(hit, x, y);
}

void PointerInput::PressPile(const PileHit& hit, int x, int y) {
  if (!hit.pile) return;
  Table& table = engine_.table;
  switch (hit.pile->group) {
    case PileGroup::Tableau: PressTableau(hit, x, y); return;
    case PileGroup::Foundation: PressFoundation(hit, x, y); return;
    case PileGroup::Reserve: PressReserve(hit, x, y); return;
    case PileGroup::Stock: break;
  }
  if (hit.pile->index == StockIndex) {
    if (!StockAndFaceDownPressesIgnored(SpecialKindOf(table))) StockRules(engine_).StockClick();
    return;
  }
  if (hit.pile->index != WasteIndex) return;
  if (hit.card != EmptySlot) {
    if (table.Param(gp::WasteNoAutoplay) == 0) {
      BeginCarry(*hit.pile, hit.index, hit.card, hit.rect, x, y, true);
    }
    return;
  }
  // An empty waste over an empty stock asks for the game's own redeal.
  if (HasOwnRedeal(table.Param(gp::RedealKind)) && table.piles.StockList[StockIndex].empty()) {
    StockRules(engine_).RunStockAction(StockAction::GameRedeal);
  }
}

void PointerInput::PressTableau(const PileHit& hit, int x, int y) {
  Table& table = engine_.table;
  const int column = hit.pile->index;
  const int lockedBelow = table.Param(gp::NoRefillColumns) * table.Param(gp::NoRefillReserves);
  if (table.Param(gp::NoRefillColumns) >= 1 && column + 1 < lockedBelow) return;
  const SpecialKind special = SpecialKindOf(table);
  if (!TableauCardsLift(special)) return;
  if (hit.card == EmptySlot) return;
  const bool top = hit.index == TopIndex(table, *hit.pile);
  const auto layout = CodeOf<TableauSpreading>(table, gp::TableauSpreading);
  const bool anyCardLifts = layout == TableauSpreading::GridWithGaps ||
                            layout == TableauSpreading::Grid ||
                            layout == TableauSpreading::FixedPlaces;
  if (top && !IsFaceUp(table, hit.card)) {
    if (!StockAndFaceDownPressesIgnored(special)) Moves(engine_).FaceUpCard(hit.card);
    return;
  }
  if (!IsFaceUp(table, hit.card) || (OnlyTopCardsLift(special) && !top)) {
    engine_.view.Beep();
    return;
  }
  const bool inOrder =
      top || anyCardLifts || BuildingRules(engine_).CheckRunOrder(hit.card, column);
  if (!inOrder || !CanLiftRun(engine_, hit.card, false)) {
    engine_.view.Beep();
    return;
  }
  BeginCarry(*hit.pile, hit.index, hit.card, hit.rect, x, y, top);
}

void PointerInput::PressFoundation(const PileHit& hit, int x, int y) {
  if (hit.card == EmptySlot) return;
  if (FoundationTopLifts(engine_.table, *hit.pile))
    BeginCarry(*hit.pile, hit.index, hit.card, hit.rect, x, y, true);
}

void PointerInput::PressReserve(const PileHit& hit, int x, int y) {
  if (hit.card == EmptySlot) return;
  const auto rule = CodeOf<ReserveLifting>(engine_.table, gp::ReserveLifting);
  if (rule == ReserveLifting::Locked) return;
  // Grid reserves take their cards by the grid games' own selection, which is not a lift.
  if (rule == ReserveLifting::Grid) {
    engine_.view.Beep();
    return;
  }
  const bool top = hit.index == TopIndex(engine_.table, *hit.pile);
  if (top && IsFaceUp(engine_.table, hit.card)) {
    BeginCarry(*hit.pile, hit.index, hit.card, hit.rect, x, y, true);
  } else if (rule == ReserveLifting::WholeFan) {
    BeginCarry(*hit.pile, hit.index, hit.card, hit.rect, x, y, top);
  }
}

void PointerInput::BeginCarry(PileRef from, int index, CardCode card, const CardRect& rect, int x,
                              int y, bool singleCard) {
  Table& table = engine_.table;
  CarryCards(engine_, card, singleCard);
  Carry& carry = engine_.carry;
  carry.grabX = x - rect.left;
  carry.grabY = y - rect.top;
  carry.from = from;
  carry.firstIndex = index;
  carry.rect = rect;
  if (!singleCard) {
    const CardRect last = CardRectAt(table, from, TopIndex(table, from));
    carry.rect.bottom = std::max(rect.bottom, last.bottom);
  }
  engine_.view.BeginCarriedImage(from, index, carry.grabX, carry.grabY);
  if (table.Read(pos::CardsShadowed) != "N" && Option(pos::SoundsCardUp)) {
    engine_.view.PlaySound("card_up");
  }
}

void PointerInput::TableMove(int x, int y, bool buttonDown) {
  Table& table = engine_.table;
  if (Carrying()) {
    Carry& carry = engine_.carry;
    carry.moved = true;
    ShowCursor(true);
    const int width = carry.rect.right - carry.rect.left;
    const int height = carry.rect.bottom - carry.rect.top;
    const int left = x - carry.grabX;
    const int top = y - carry.grabY;
    carry.rect = {left, top, left + width, top + height};
    engine_.view.MoveCarriedImage(left, top);
    return;
  }
  if (table.mainGame.Word(word::StockPressed) == 1) {
    // The press stays armed while the pointer stays on the pressed-stock picture.
    const int place = table.Param(gp::StockPicture) == 1 ? StockIndex : WasteIndex;
    const CardRect armed = TopCardRect(table, {PileGroup::Stock, place});
    if (!buttonDown || !Contains(armed, x, y)) {
      StockRules(engine_).CancelStockPress();
      engine_.view.RedrawPile({PileGroup::Stock, StockIndex});
    }
    return;
  }
  table.mainGame.SetWord(word::HoverX, x);
  table.mainGame.SetWord(word::HoverY, y);
}

void PointerInput::TableRelease(PointerButton /*button*/, int /*x*/, int /*y*/) {
  Table& table = engine_.table;
  ShowCursor(false);
  if (table.mainGame.Word(word::StockPressed) == 1) {
    StockRules(engine_).StockRelease();
    engine_.view.RedrawPile({PileGroup::Stock, StockIndex});
  }
  if (Carrying()) DropCarriedCards();
  if (peek_) {
    peek_.reset();
    engine_.view.RedrawTable();
  }
  AfterRelease();
}

void PointerInput::DropCarriedCards() {
  const Carry& carry = engine_.carry;
  bool moved = false;
  if (carry.moved) moved = DropResolver(engine_).DropCard(carry.card, carry.rect, {}, false);
  engine_.view.EndCarriedImage();
  if (!moved) ReturnCarriedCards();
  EndCarry(engine_);
  if (moved) EndGameIfPending();
}

void PointerInput::ReturnCarriedCards() {
  // The piles never change during a carry: putting back is drawing the source pile again.
  engine_.view.RedrawPile(engine_.carry.from);
  if (Option(pos::SoundsCardDown)) engine_.view.PlaySound("card_down");
}

void PointerInput::AfterRelease() {
  if (!engine_.table.stateFlags.IsSet(GameInProgress)) return;
  FillSpaces(engine_);
  for (int sweep = 0; engine_.autoplayActive && sweep < MaxSweeps; ++sweep) {
    if (!FinishingSweep(engine_)) break;
    FillSpaces(engine_);
  }
  EndGameIfPending();
}

void PointerInput::EndGameIfPending() {
  if (engine_.table.stateFlags.IsSet(EndCheckPending)) EndGame(engine_);
}

void PointerInput::TableDoubleClick(int /*x*/, int /*y*/) {
  Table& table = engine_.table;
  if (!table.stateFlags.IsSet(GameInProgress) || Carrying()) return;
  const PileHit hit =
      PileAt(table, table.mainGame.Word(word::PressX), table.mainGame.Word(word::PressY), false);
  if (hit.pile && hit.pile->group == PileGroup::Stock && hit.pile->index == StockIndex) {
    // The second press of a double-click on the stock turns it once more.
    table.stateFlags.Set(SwallowNextPress, 0);
    return;
  }
  const ShortcutTargets targets{Option(pos::DoubleClickToFoundations),
                                Option(pos::DoubleClickToTableaus)};
  if (targets.foundations || targets.tableaus) ClickShortcut(hit, targets, true);
}

bool PointerInput::ShortcutEligible(const PileHit& hit, bool& singleCard) {
  const Table& table = engine_.table;
  const bool top = hit.index == TopIndex(table, *hit.pile);
  singleCard = true;
  switch (hit.pile->group) {
    case PileGroup::Foundation: return top && FoundationTopLifts(table, *hit.pile);
    case PileGroup::Stock: return hit.pile->index == WasteIndex && top;
    case PileGroup::Reserve:
      return top || CodeOf<ReserveLifting>(table, gp::ReserveLifting) == ReserveLifting::WholeFan;
    case PileGroup::Tableau:
      if (CodeOf<RunCarrying>(table, gp::RunCarrying) == RunCarrying::NoLifting) return false;
      if (top) return true;
      singleCard = false;
      return CanLiftRun(engine_, hit.card, false);
  }
  return false;
}

void PointerInput::ClickShortcut(const PileHit& hit, ShortcutTargets targets, bool doubleClick) {
  if (!hit.pile || !IsFaceUp(engine_.table, hit.card)) return;
  if (doubleClick) engine_.table.stateFlags.Set(SwallowNextPress, 1);
  bool singleCard = true;
  if (ShortcutEligible(hit, singleCard) && (targets.foundations || targets.tableaus)) {
    SendCardToBestPile(hit.card, singleCard, false, targets);
  }
  EndGameIfPending();
}

bool PointerInput::SendCardToBestPile(CardCode card, bool singleCard, bool foundationCheck,
                                      ShortcutTargets targets) {
  Table& table = engine_.table;
  if (!IsFaceUp(table, card)) return false;
  const auto home = LiftedRun(table, card);
  if (!singleCard && home.empty()) return false;
  CarryCards(engine_, card, singleCard);
  // The card is sent, not carried: no column counts as the one its run came from.
  engine_.carry.topCard = 0;
  DropResolver drop(engine_);
  const auto tryPile = [&](PileRef pile) {
    return IsPileShown(table, pile) && drop.DropOnPile(card, pile, foundationCheck);
  };
  bool moved = false;
  const int foundations = GroupSize(table, PileGroup::Foundation);
  const auto choice = CodeOf<AutoplayFoundations>(table, gp::AutoplayFoundations);
  bool allWaitForChoice = true;
  for (int i = 0; i < foundations; ++i) {
    const auto base = CodeOf<BaseCode>(table, gp::FoundationBaseRank + i);
    const bool choosesRank =
        base == BaseCode::RankOfStartedFoundations || base == BaseCode::RankOfStartedOrReserve;
    const bool waits = choosesRank && table.piles.FoundationList[i].empty();
    allWaitForChoice = allWaitForChoice && waits;
  }
  const bool foundationsOpen =
      singleCard && targets.foundations &&
      (choice == AutoplayFoundations::All || choice == AutoplayFoundations::Started) &&
      !(foundationCheck && allWaitForChoice && foundations > 0);
  for (int i = 0; foundationsOpen && !moved && i < foundations; ++i) {
    if (choice == AutoplayFoundations::Started && table.piles.FoundationList[i].empty()) continue;
    moved = tryPile({PileGroup::Foundation, i});
  }
  const int columns = GroupSize(table, PileGroup::Tableau);
  const std::optional<PileRef> own = LocateCard(table, card);
  for (bool empties : {false, true}) {
    for (int i = 0; targets.tableaus && !moved && i < columns; ++i) {
      if (table.piles.TableauList[i].empty() != empties) continue;
      if (LiesOn(own, {PileGroup::Tableau, i})) continue;
      moved = tryPile({PileGroup::Tableau, i});
    }
  }
  for (int i = 0;
       singleCard && targets.tableaus && !moved && i < GroupSize(table, PileGroup::Reserve); ++i) {
    if (LiesOn(own, {PileGroup::Reserve, i})) continue;
    moved = tryPile({PileGroup::Reserve, i});
  }
  if (targets.tableaus && !moved &&
      CodeOf<WasteTarget>(table, gp::WasteAutoplayB) != WasteTarget::Absent &&
      table.Param(gp::StockPiles) > 1 && !LiesOn(own, TheWaste)) {
    moved = tryPile(TheWaste);
  }
  EndCarry(engine_);
  return moved;
}

void PointerInput::Peek(const PileHit& hit) {
  const Table& table = engine_.table;
  const bool tableau = hit.pile && hit.pile->group == PileGroup::Tableau;
  const auto reserveLayout = CodeOf<ReserveSpreading>(table, gp::ReserveSpreading);
  const bool reserve = hit.pile && hit.pile->group == PileGroup::Reserve &&
                       (reserveLayout == ReserveSpreading::FanDownPeek ||
                        reserveLayout == ReserveSpreading::FanRightPeek);
  if (!(tableau || reserve) || !IsFaceUp(table, hit.card) || !Option(pos::ShowPartialHiddenCard)) {
    engine_.view.Beep();
    return;
  }
  peek_ = PilePoint{hit.rect.left, hit.rect.top};
  engine_.view.RedrawPile(*hit.pile);
}

}  // namespace quillon
