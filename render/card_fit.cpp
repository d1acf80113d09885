#include "render/card_fit.h"

#include <algorithm>
#include <array>

#include "engine/pile_geometry.h"

namespace quillon {
namespace {

constexpr int StandardWidth = 71;
constexpr int StandardHeight = 96;
// A face-up card in a fan shows 5/24 of its height; a column should hold this many of them
// below its first card without squeezing.
constexpr int FanCardsWanted = 12;
constexpr int VerticalFan = 1;
constexpr int RightFan = 2;
// Cards fanned sideways show a quarter of their width each.
constexpr int SideFanCardsWanted = 6;

constexpr std::array<PileGroup, 4> Groups = {PileGroup::Stock, PileGroup::Foundation,
                                             PileGroup::Reserve, PileGroup::Tableau};

int PileCount(PileGroup group) {
  switch (group) {
    case PileGroup::Stock: return StockPileCount;
    case PileGroup::Foundation: return MaxFoundations;
    case PileGroup::Reserve: return MaxReserves;
    case PileGroup::Tableau: return MaxTableauColumns;
  }
  return 0;
}

bool RoomToFan(const Table& table, const CardSizeClass& card) {
  const int spreading = table.Param(gp::TableauSpreading);
  if (table.Param(gp::TableauColumns) <= 0) return true;
  if (spreading == VerticalFan) {
    const int room = table.mainGame.Word(word::LayoutRoomY);
    return room >= card.height + FanCardsWanted * (card.height * 5 / 24);
  }
  if (spreading == RightFan) {
    const int room = table.mainGame.Word(word::LayoutRoomX);
    return room >= card.width + SideFanCardsWanted * (card.width / 4);
  }
  return true;
}

}  // namespace

char PictureClassFor(int width) {
  // CardSizeClasses runs from the largest class down; L serves only the previews.
  char letter = 'X';
  for (const CardSizeClass& size : CardSizeClasses) {
    if (size.letter != 'L' && size.width >= width) letter = size.letter;
  }
  return letter;
}

CardSizeClass FittedCard(int width) {
  const int height = (width * StandardHeight + StandardWidth / 2) / StandardWidth;
  return {PictureClassFor(width), width, height, 0, 0, ""};
}

bool PilesInside(const Table& table, const LayoutArea& area, const CardSizeClass& card) {
  for (PileGroup group : Groups) {
    for (int i = 0; i < PileCount(group); ++i) {
      const PileRef pile{group, i};
      if (!IsPileShown(table, pile)) continue;
      // The pile's base card; a thick pile's edge grows up and left into the margin.
      const PilePoint base = PileBase(table, pile);
      const int edge = HasThickness(pile) ? 1 : 0;
      const int right = base.x + card.width + edge;
      const int bottom = base.y + card.height + edge;
      if (base.x < area.left || right > area.left + area.width || bottom > area.bottom + 1) {
        return false;
      }
    }
  }
  return true;
}

int NarrowestWidthFor(Table& table, const LayoutArea& area, const CardSizeClass& card) {
  constexpr int Step = 4;
  constexpr int Widest = 8000;  // far past any screen: a game that never fits keeps this
  LayoutArea trial = area;
  trial.scrollPosition = 0;
  for (; trial.width < Widest; trial.width += Step) {
    ComputeLayout(table, trial, card);
    if (PilesInside(table, trial, card)) break;
  }
  return trial.width;
}

CardFit FitCardsToArea(Table& table, const LayoutArea& area) {
  LayoutArea trial = area;
  trial.scrollPosition = 0;
  int piecesFit = 0;  // the largest width at which the piles alone fit
  const int widest = std::clamp(area.width, SmallestFittedWidth, LargestFittedWidth);
  int chosen = 0;
  for (int width = widest; width >= SmallestFittedWidth; --width) {
    const CardSizeClass card = FittedCard(width);
    ComputeLayout(table, trial, card);
    if (!PilesInside(table, trial, card)) continue;
    if (piecesFit == 0) piecesFit = width;
    if (RoomToFan(table, card)) {
      chosen = width;
      break;
    }
  }
  if (chosen == 0) chosen = piecesFit;
  const bool fits = chosen != 0;
  const CardSizeClass card = FittedCard(fits ? chosen : SmallestFittedWidth);
  ComputeLayout(table, area, card);
  return {card, fits};
}

}  // namespace quillon
