/*
 * Turns a dropped card or run into at most one successful move. DropCard refuses a card the player
 * could not have lifted, takes the one pile given or else the piles found under the image, strikes
 * out those the game's gates forbid just now, and offers the rest in order to TryDropCandidate
 * until a move succeeds. The carry record must already describe what is dropped, because the waste
 * test here and the building rules read from it whether a single card or a run is carried.
 */
#include "engine/drop_card.h"

#include "engine/special_kinds.h"

#include <algorithm>
#include <tuple>

#include "engine/building_rules.h"
#include "engine/card_location.h"
#include "engine/carried_cards.h"
#include "engine/codes/code_of.h"
#include "engine/codes/rule_code.h"
#include "engine/codes/waste.h"
#include "engine/moves.h"
#include "engine/pile_geometry.h"
#include "engine/ranks.h"

namespace quillon {

namespace {
constexpr int MaxCandidates = 4;
constexpr int SampleStep = 50;
constexpr int FirstMoveDoneValue = 1;

// The edges count as inside, so rectangles that merely touch pass the overlap test although their
// shared area is 0.
bool Inside(int x, int y, const CardRect& r) {
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

bool CornerInside(const CardRect& a, const CardRect& b) {
  return Inside(a.left, a.top, b) || Inside(a.right, a.top, b) || Inside(a.left, a.bottom, b) ||
         Inside(a.right, a.bottom, b);
}

int OverlapArea(const CardRect& a, const CardRect& b) {
  const int w = std::min(a.right, b.right) - std::max(a.left, b.left);
  // Each side is cut off at 0 before multiplying; otherwise two gaps of -10 and -20 would give an
  // area of 200 for piles that do not meet.
  const int h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return std::max(w, 0) * std::max(h, 0);
}

// Of two piles the image overlaps as much, the reserve wins over a foundation, a foundation
// over a column and a column over the waste.
int TieRank(PileGroup group) {
  switch (group) {
    case PileGroup::Reserve: return 3;
    case PileGroup::Foundation: return 2;
    case PileGroup::Tableau: return 1;
    case PileGroup::Stock: return 0;
  }
  return 0;
}
}  // namespace

bool DropOverlaps(const CardRect& pile, const CardRect& image) {
  if (CornerInside(pile, image) || CornerInside(image, pile)) return true;
  const bool horizontal = pile.left <= image.right && image.left <= pile.right;
  if (!horizontal) return false;
  // Catches rectangles that cross without a corner in each other. An image from 100 to 196 is
  // sampled at 100 and 150 only.
  for (int y = image.top; y <= image.bottom; y += SampleStep) {
    if (pile.top <= y && y <= pile.bottom) return true;
  }
  return false;
}

std::vector<PileRef> DropResolver::FindDropCandidates(const CardRect& dragRect) const {
  const Table& table = engine_.table;
  std::vector<std::tuple<int, int, int, PileRef>> hits;  // area, tie rank, index, pile
  auto consider = [&](PileGroup group, int count) {
    for (int i = 0; i < count; ++i) {
      // The waste is the only stock pile ever considered, so the index is replaced by its fixed
      // place.
      const PileRef pile = group == PileGroup::Stock ? TheWaste : PileRef{group, i};
      if (!IsPileShown(table, pile)) continue;
      const CardRect rect = TopCardRect(table, pile);
      if (DropOverlaps(rect, dragRect)) {
        hits.emplace_back(OverlapArea(rect, dragRect), TieRank(group), i, pile);
      }
    }
  };
  consider(PileGroup::Foundation, std::clamp(table.Param(gp::Foundations), 0, MaxFoundations));
  consider(PileGroup::Tableau, std::clamp(table.Param(gp::TableauColumns), 0, MaxTableauColumns));
  consider(PileGroup::Reserve, std::clamp(table.Param(gp::Reserves), 0, MaxReserves));
  if (CodeOf<WasteTarget>(table, gp::WasteAutoplayB) != WasteTarget::Absent &&
      table.Param(gp::StockPiles) > 1) {
    consider(PileGroup::Stock, 1);
  }
  // Sorts downwards by area, kind and index; the pile itself takes no part in the comparison. With
  // equal areas, reserve 0 comes before column 5, and column 5 before column 2.
  std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
    return std::make_tuple(std::get<0>(a), std::get<1>(a), std::get<2>(a)) >
           std::make_tuple(std::get<0>(b), std::get<1>(b), std::get<2>(b));
  });
  std::vector<PileRef> result;
  for (const auto& hit : hits) {
    if (static_cast<int>(result.size()) == MaxCandidates) break;
    result.push_back(std::get<3>(hit));
  }
  return result;
}

bool DropResolver::WasteTakes(CardCode card) const {
  const Table& table = engine_.table;
  if (CodeOf<WasteDrops>(table, gp::WasteAutoplayA) != WasteDrops::NeighbourInSuit ||
      !engine_.carry.single) {
    return false;
  }
  const CardCode top = TopCode(table.piles.StockList[WasteIndex]);
  if (IsNoCard(top) || CardSuit(top) != CardSuit(card)) return false;
  // Neighbours count in both directions, and King and Ace are neighbours too: 13 - 1 gives the
  // difference 12.
  const int d = std::abs(CardRank(top) - CardRank(card));
  return d == 1 || d == King - Ace;
}

bool DropResolver::TryDropCandidate(CardCode card, const CardRect& dragRect, PileRef candidate,
                                    bool autoplay) {
  if (!DropOverlaps(TopCardRect(engine_.table, candidate), dragRect)) return false;
  // The waste is decided here because CanDropOnPile refuses the whole stock group.
  const bool takes = candidate.group == PileGroup::Stock
                         ? candidate == TheWaste && WasteTakes(card)
                         : BuildingRules(engine_).CanDropOnPile(card, candidate);
  if (!takes) return false;
  const bool byAutoplay = autoplay && candidate.group == PileGroup::Foundation;
  const bool moved = Moves(engine_).MoveCard(
      card, byAutoplay ? MoveTarget::ByAutoplay(candidate) : MoveTarget::To(candidate));
  const bool logsDrop =
      candidate.group == PileGroup::Tableau && LogsTableauDrops(SpecialKindOf(engine_.table));
  // The step is marked only after a successful move, so a refused candidate leaves the step kind
  // alone.
  if (moved && logsDrop) engine_.history.SetStepKind(step_kind::SpecialDrop);
  return moved;
}

bool DropResolver::DropOnPile(CardCode card, PileRef pile, bool autoplay) {
  // The pile's own top place serves as the image, so the overlap test passes and the rules alone
  // decide.
  return DropCard(card, TopCardRect(engine_.table, pile), pile, autoplay);
}

bool DropResolver::DropCard(CardCode card, const CardRect& dragRect, std::optional<PileRef> given,
                            bool autoplay) {
  Table& table = engine_.table;
  // Only cards the player could have lifted are ever dropped.
  const std::optional<PileRef> from = LocateCard(table, card);
  if (!CanBeCarried(engine_, card)) return false;
  std::vector<PileRef> candidates =
      given ? std::vector<PileRef>{*given} : FindDropCandidates(dragRect);
  if (FirstMoveGateClosed(table)) {
    // While the gate is closed only a column card may move, and only to a foundation; a given pile
    // of another kind leaves no candidate.
    if (!LiesIn(from, PileGroup::Tableau)) return false;
    std::erase_if(candidates, [](PileRef c) { return c.group != PileGroup::Foundation; });
  }
  bool tableauRefused = false;
  // The first column's code governs every column here. The refusal is remembered, not reported
  // yet, since a reserve or foundation under the same image may still take the card.
  if (CodeOf<RuleCode>(table, gp::TableauRule) == RuleCode::BuildWhenStockEmpty &&
      !table.piles.StockList[StockIndex].empty()) {
    tableauRefused =
        std::erase_if(candidates, [](PileRef c) { return c.group == PileGroup::Tableau; }) > 0;
  }
  for (PileRef c : candidates) {
    if (!TryDropCandidate(card, dragRect, c, autoplay)) continue;
    // Only a drop that is not autoplay's opens the first-move gate.
    if (!autoplay) table.mainGame.SetWord(word::FirstMoveDone, FirstMoveDoneValue);
    return true;
  }
  if (tableauRefused) engine_.view.InfoMessage(StockEmptyFirstMessage);
  return false;
}

}  // namespace quillon
