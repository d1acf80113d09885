#include "engine/pile_geometry.h"

#include <algorithm>

#include "core/pile_string.h"
#include "engine/codes/code_of.h"
#include "engine/codes/spreading.h"

namespace quillon {

namespace {

constexpr int StockThicknessCap = 15;
constexpr int FoundationThicknessCap = 2;
constexpr int ManyCardGame = 156;  // three packs or more grow their stacks more slowly

// How a column or reserve spreads its cards, by its spreading type.
enum class Fan { None, Down, DownFromFirst, Right, Left };

Fan FanOf(const Table& table, PileRef pile) {
  if (pile.group == PileGroup::Tableau) {
    using enum TableauSpreading;
    switch (CodeOf<TableauSpreading>(table, gp::TableauSpreading)) {
      case FanDown:
      case FixedPlaces:
      case FanDownWide: return Fan::Down;
      case FanDownFromFirst: return Fan::DownFromFirst;
      case FanRight:
      case FanRightOwnSteps: return Fan::Right;
      case FanLeft: return Fan::Left;
      default: return Fan::None;
    }
  }
  if (pile.group == PileGroup::Reserve) {
    using enum ReserveSpreading;
    switch (CodeOf<ReserveSpreading>(table, gp::ReserveSpreading)) {
      case FanDownPeek:
      case FanDownFixedStep:
      case FanDownWide: return Fan::Down;
      case FanRightPeek: return Fan::Right;
      default: return Fan::None;
    }
  }
  return Fan::None;
}

// Nearest integer of n / d, halves to even (d > 0, n >= 0).
int RoundHalfEven(int n, int d) {
  const int q = n / d;
  const int r = n % d;
  if (2 * r > d || (2 * r == d && q % 2 == 1)) return q + 1;
  return q;
}

// Steps between consecutive cards: face-down cards show less of themselves than face-up ones.
int Step(const Table& table, CardCode below, bool vertical) {
  const bool faceUp = below == EmptySlot || table.cardTable.IsFaceUp(below);
  const TMainGame& g = table.mainGame;
  if (vertical) return g.Word(faceUp ? word::FaceUpStepY : word::FaceDownStepY);
  return g.Word(faceUp ? word::FaceUpStepX : word::FaceDownStepX);
}

// The offset of card `index` along the fan, with face-up steps shortened when the whole fan
// would run past the room the layout left (face-down steps are already short).
int FanOffset(const Table& table, std::string_view cards, int index, bool vertical, int room) {
  int up = 0;
  int downTotal = 0;
  const int count = CardCount(cards);
  for (int k = 0; k + 1 < count; ++k) {
    const CardCode below = CardAt(cards, k);
    if (below == EmptySlot || table.cardTable.IsFaceUp(below)) {
      ++up;
    } else {
      downTotal += Step(table, below, vertical);
    }
  }
  const int fullUp = table.mainGame.Word(vertical ? word::FaceUpStepY : word::FaceUpStepX);
  int upStep = fullUp;
  if (up > 0 && room > 0 && downTotal + up * fullUp > room) {
    upStep = std::max(1, (room - downTotal) / up);
  }
  int offset = 0;
  for (int k = 0; k < index && k < count; ++k) {
    const CardCode below = CardAt(cards, k);
    const bool faceUp = below == EmptySlot || table.cardTable.IsFaceUp(below);
    offset += faceUp ? upStep : Step(table, below, vertical);
  }
  return offset;
}

}  // namespace

PilePoint PileBase(const Table& table, PileRef pile) {
  const TMainGame& g = table.mainGame;
  switch (pile.group) {
    case PileGroup::Stock: return {g.StockLeft(pile.index), g.StockTop(pile.index)};
    case PileGroup::Foundation: return {g.FoundationLeft(pile.index), g.FoundationTop(pile.index)};
    case PileGroup::Reserve: return {g.ReserveLeft(pile.index), g.ReserveTop(pile.index)};
    case PileGroup::Tableau: return {g.TableauLeft(pile.index), g.TableauTop(pile.index)};
  }
  return {OffTable, OffTable};
}

bool IsPileShown(const Table& table, PileRef pile) {
  const TMainGame& g = table.mainGame;
  int x = OffTable;
  int y = OffTable;
  switch (pile.group) {
    case PileGroup::Stock:
      x = g.StockX.at(pile.index);
      y = g.StockY.at(pile.index);
      break;
    case PileGroup::Foundation:
      x = g.FoundationX.at(pile.index);
      y = g.FoundationY.at(pile.index);
      break;
    case PileGroup::Reserve:
      x = g.ReserveX.at(pile.index);
      y = g.ReserveY.at(pile.index);
      break;
    case PileGroup::Tableau:
      x = g.TableauX.at(pile.index);
      y = g.TableauY.at(pile.index);
      break;
  }
  return x > OffTableLimit && y > OffTableLimit;
}

bool HasThickness(PileRef pile) {
  return pile.group == PileGroup::Stock || pile.group == PileGroup::Foundation;
}

int ThicknessCap(PileRef pile) {
  return pile.group == PileGroup::Foundation ? FoundationThicknessCap : StockThicknessCap;
}

int ThicknessDepth(const Table& table, PileRef pile, int cardCount) {
  if (!HasThickness(pile) || cardCount <= 1) return 0;
  if (pile.group == PileGroup::Foundation) {
    // Fanned foundations lie flat.
    const auto fan = CodeOf<FoundationSpreading>(table, gp::FoundationSpreading);
    if (fan == FoundationSpreading::FanRightFlat || fan == FoundationSpreading::Flat) return 0;
  }
  int depth = 1;
  if (cardCount >= 3) {
    const int perStep = table.Param(gp::Cards) >= ManyCardGame ? 28 : 7;
    depth = RoundHalfEven(cardCount, perStep) + 1;
  }
  return std::min(depth, ThicknessCap(pile));
}

PilePoint CardPosition(const Table& table, PileRef pile, int index, int cardWidth, int cardHeight) {
  return CardPosition(table, pile, table.piles.Pile(pile), index, cardWidth, cardHeight);
}

PilePoint CardPosition(const Table& table, PileRef pile, std::string_view cards, int index,
                       int cardWidth, int cardHeight) {
  const PilePoint base = PileBase(table, pile);
  if (HasThickness(pile)) {
    const int d = ThicknessDepth(table, pile, CardCount(cards));
    return {base.x - d, base.y - d};
  }
  const int downRoom = table.mainGame.Word(word::LayoutRoomY) - cardHeight / 2;
  const int sideRoom = table.mainGame.Word(word::LayoutRoomX) - cardWidth - 4;
  switch (FanOf(table, pile)) {
    case Fan::Down: return {base.x, base.y + FanOffset(table, cards, index, true, downRoom)};
    case Fan::DownFromFirst:
      return {base.x, base.y + (index > 0 ? table.mainGame.Word(word::FaceUpStepY) : 0)};
    case Fan::Right: return {base.x + FanOffset(table, cards, index, false, sideRoom), base.y};
    case Fan::Left: return {base.x - FanOffset(table, cards, index, false, sideRoom), base.y};
    case Fan::None: break;
  }
  return base;
}

bool IsSidewaysFan(const Table& table, PileRef pile) {
  const Fan fan = FanOf(table, pile);
  return pile.group == PileGroup::Tableau && (fan == Fan::Right || fan == Fan::Left);
}

PileArea PileCoverage(const Table& table, PileRef pile, int cardWidth, int cardHeight) {
  return PileCoverage(table, pile, table.piles.Pile(pile), cardWidth, cardHeight);
}

PileArea PileCoverage(const Table& table, PileRef pile, std::string_view cards, int cardWidth,
                      int cardHeight) {
  const PilePoint base = PileBase(table, pile);
  PileArea area{base.x, base.y, base.x + cardWidth, base.y + cardHeight};
  if (HasThickness(pile)) {
    const int cap = ThicknessCap(pile) + 1;
    return {base.x - cap, base.y - cap, base.x + cardWidth + 1, base.y + cardHeight + 1};
  }
  const int count = CardCount(cards);
  if (count > 0) {
    const PilePoint last = CardPosition(table, pile, cards, count - 1, cardWidth, cardHeight);
    area.left = std::min(area.left, last.x);
    area.right = std::max(area.right, last.x + cardWidth);
    area.bottom = std::max(area.bottom, last.y + cardHeight);
  }
  return area;
}

}  // namespace quillon
