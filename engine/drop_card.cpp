#include "engine/drop_card.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "core/text.h"
#include "engine/building_rules.h"
#include "engine/card_location.h"
#include "engine/pile_geometry.h"
#include "engine/carried_cards.h"
#include "engine/moves.h"
#include "engine/rule_codes.h"

namespace quillon {

namespace {
constexpr int MaxCandidates = 4;
constexpr int SampleStep = 50;
constexpr int WasteDropAllowed = 2;
constexpr int WasteNeverTarget = 4;
constexpr int FirstMoveToFoundationOnly = 1;
constexpr int FirstMoveDoneValue = 1;
constexpr int SpecialLogsTableauDrops = 23;  // its autoplay looks for the logged drops

bool Inside(int x, int y, const CardRect& r) {
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

bool CornerInside(const CardRect& a, const CardRect& b) {
  return Inside(a.left, a.top, b) || Inside(a.right, a.top, b) || Inside(a.left, a.bottom, b) ||
         Inside(a.right, a.bottom, b);
}

int OverlapArea(const CardRect& a, const CardRect& b) {
  const int w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return std::max(w, 0) * std::max(h, 0);
}

PileRef PileOfCandidate(DropCandidate c) {
  switch (c.kind) {
    case destination::Foundation: return {PileGroup::Foundation, c.index};
    case destination::Tableau: return {PileGroup::Tableau, c.index};
    case destination::Reserve: return {PileGroup::Reserve, c.index};
    default: return {PileGroup::Stock, WasteIndex};
  }
}

std::string NumberedName(const char* prefix, int index) {
  return prefix + ZeroFilled(index + 1, 2);
}
}  // namespace

bool DropOverlaps(const CardRect& pile, const CardRect& image) {
  if (CornerInside(pile, image) || CornerInside(image, pile)) return true;
  const bool horizontal = pile.left <= image.right && image.left <= pile.right;
  if (!horizontal) return false;
  for (int y = image.top; y <= image.bottom; y += SampleStep) {
    if (pile.top <= y && y <= pile.bottom) return true;
  }
  return false;
}

CardRect DropResolver::CandidateRect(DropCandidate candidate) const {
  return TopCardRect(engine_.table, PileOfCandidate(candidate));
}

std::vector<DropCandidate> DropResolver::FindDropCandidates(const CardRect& dragRect) const {
  const Table& table = engine_.table;
  std::vector<std::tuple<int, int, int>> hits;  // area, kind, index
  auto consider = [&](int kind, int count) {
    for (int i = 0; i < count; ++i) {
      const DropCandidate c{kind, i};
      if (!IsPileShown(table, PileOfCandidate(c))) continue;
      const CardRect rect = CandidateRect(c);
      if (DropOverlaps(rect, dragRect)) hits.emplace_back(OverlapArea(rect, dragRect), kind, i);
    }
  };
  consider(destination::Foundation, std::clamp(table.Param(gp::Foundations), 0, MaxFoundations));
  consider(destination::Tableau, std::clamp(table.Param(gp::TableauColumns), 0, MaxTableauColumns));
  consider(destination::Reserve, std::clamp(table.Param(gp::Reserves), 0, MaxReserves));
  if (table.Param(gp::WasteAutoplayB) != WasteNeverTarget && table.Param(gp::StockPiles) > 1) {
    consider(destination::Waste, 1);
  }
  std::sort(hits.begin(), hits.end(), std::greater<>());
  std::vector<DropCandidate> result;
  for (const auto& [area, kind, index] : hits) {
    if (static_cast<int>(result.size()) == MaxCandidates) break;
    result.push_back({kind, index});
  }
  return result;
}

bool DropResolver::WasteTakes(CardCode card) const {
  const Table& table = engine_.table;
  if (table.Param(gp::WasteAutoplayA) != WasteDropAllowed || !engine_.singleCardDrag) return false;
  const CardCode top = TopCode(table.piles.StockList[WasteIndex]);
  if (IsNoCard(top) || CardSuit(top) != CardSuit(card)) return false;
  const int d = std::abs(CardRank(top) - CardRank(card));
  return d == 1 || d == King - Ace;
}

bool DropResolver::TryDropCandidate(CardCode card, const CardRect& dragRect,
                                    DropCandidate candidate, bool autoplay) {
  if (!DropOverlaps(CandidateRect(candidate), dragRect)) return false;
  const BuildingRules rules(engine_);
  std::string target;
  bool logsDrop = false;
  switch (candidate.kind) {
    case destination::Foundation: {
      const std::string pile = NumberedName("Dest", candidate.index);
      if (!rules.CanDropOnPile(card, pile)) return false;
      target = autoplay ? NumberedName("Dest_Autoplay", candidate.index) : pile;
      break;
    }
    case destination::Tableau:
      target = NumberedName("Fila", candidate.index);
      if (!rules.CanDropOnPile(card, target)) return false;
      logsDrop = engine_.table.Param(gp::SpecialGame) == SpecialLogsTableauDrops;
      break;
    case destination::Reserve:
      target = NumberedName("Appogg", candidate.index);
      if (!rules.CanDropOnPile(card, target)) return false;
      break;
    case destination::Waste:
      if (!WasteTakes(card)) return false;
      target = "Stock02";
      break;
    default: return false;
  }
  const bool moved = Moves(engine_).MoveCard(card, target);
  if (moved && logsDrop) engine_.history.SetStepKind(step_kind::SpecialDrop);
  return moved;
}

bool DropResolver::DropCard(CardCode card, const CardRect& dragRect, DropCandidate given,
                            bool autoplay) {
  Table& table = engine_.table;
  // Only cards the player could have lifted are ever dropped.
  const int from = LocateCard(table, card);
  if (!CanBeCarried(engine_, card)) return false;
  std::vector<DropCandidate> candidates =
      given.kind == destination::None ? FindDropCandidates(dragRect)
                                      : std::vector<DropCandidate>{given};
  if (table.Param(gp::MoveGroupingA) == FirstMoveToFoundationOnly &&
      table.mainGame.Word(word::MoveCount) == 0) {
    if (!IsTableauLocation(from)) return false;
    std::erase_if(candidates, [](DropCandidate c) { return c.kind != destination::Foundation; });
  }
  bool tableauRefused = false;
  if (table.Param(gp::TableauRule) == tableau_rule::BuildWhenStockEmpty &&
      !table.piles.StockList[StockIndex].empty()) {
    tableauRefused = std::erase_if(
        candidates, [](DropCandidate c) { return c.kind == destination::Tableau; }) > 0;
  }
  for (DropCandidate c : candidates) {
    if (!TryDropCandidate(card, dragRect, c, autoplay)) continue;
    if (!autoplay) table.mainGame.SetWord(word::FirstMoveDone, FirstMoveDoneValue);
    return true;
  }
  if (tableauRefused) engine_.view.InfoMessage(StockEmptyFirstMessage);
  return false;
}

}  // namespace quillon
