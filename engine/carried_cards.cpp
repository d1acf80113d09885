#include "engine/carried_cards.h"

#include <algorithm>

#include "engine/building_rules.h"
#include "engine/card_location.h"
#include "engine/codes/code_of.h"
#include "engine/codes/lifting.h"
#include "engine/codes/run_carrying.h"
#include "engine/ranks.h"

namespace quillon {

namespace {
std::vector<CardCode> RunFrom(const PileString& pile, int index) {
  std::vector<CardCode> run;
  for (int i = index; i < CardCount(pile); ++i) run.push_back(CardAt(pile, i));
  return run;
}

bool AllSlots(const PileString& pile, int from, int to) {
  for (int i = from; i < to; ++i) {
    if (CardAt(pile, i) != EmptySlot) return false;
  }
  return true;
}
}  // namespace

std::vector<CardCode> LiftedRun(const Table& table, CardCode card) {
  if (card <= EmptySlot) return {};
  const int columns = std::clamp(table.Param(gp::TableauColumns), 0, MaxTableauColumns);
  for (int i = 0; i < columns; ++i) {
    const int at = FindCard(table.piles.TableauList[i], card);
    if (at >= 0) return RunFrom(table.piles.TableauList[i], at);
  }
  const int reserves = std::clamp(table.Param(gp::Reserves), 0, MaxReserves);
  for (int i = 0; i < reserves; ++i) {
    const int at = FindCard(table.piles.ReserveList[i], card);
    if (at >= 0) return RunFrom(table.piles.ReserveList[i], at);
  }
  return {};
}

void CarryCards(Engine& engine, CardCode card, bool singleCard) {
  const std::vector<CardCode> run = LiftedRun(engine.table, card);
  engine.carry.card = card;
  engine.carry.topCard = run.empty() ? 0 : run.back();
  engine.carry.single = singleCard;
}

void EndCarry(Engine& engine) { engine.carry = Carry{}; }

bool CanLiftRun(const Engine& engine, CardCode card, bool toEmptyColumn) {
  const Table& table = engine.table;
  const std::vector<CardCode> run = LiftedRun(table, card);
  const int count = static_cast<int>(run.size());
  switch (static_cast<RunCarrying>(table.Param(gp::RunCarrying))) {
    case RunCarrying::NoLimit: return true;
    case RunCarrying::KingOrSingle:
      return run.empty() || CardRank(run.front()) == King || count == 1;
    case RunCarrying::SingleOrWholeColumn: {
      const std::optional<PileRef> at = LocateCard(table, card);
      if (!LiesIn(at, PileGroup::Tableau)) return false;
      return count == 1 || count == CardCount(table.piles.Pile(*at));
    }
    case RunCarrying::FirstOrLastOrGaps: {
      const std::optional<PileRef> at = LocateCard(table, card);
      if (!LiesIn(at, PileGroup::Tableau)) return false;
      const PileString& pile = table.piles.Pile(*at);
      const int index = FindCard(pile, card);
      const int size = CardCount(pile);
      return index == 0 || index == size - 1 || AllSlots(pile, 0, index) ||
             AllSlots(pile, index + 1, size);
    }
    case RunCarrying::SingleOrDraw: return count == 1;
    default: return BuildingRules(engine).MaxRunLength(card, toEmptyColumn);
  }
}

bool FoundationTopLifts(const Table& table, PileRef foundation) {
  const PileString& pile = table.piles.Pile(foundation);
  if (pile.empty()) return false;
  switch (CodeOf<FoundationLifting>(table, gp::FoundationLifting)) {
    case FoundationLifting::TopCard: return true;
    case FoundationLifting::TopAboveBase: return CardCount(pile) >= 2;
    case FoundationLifting::Joker: return IsJoker(TopCode(pile));
    case FoundationLifting::Never: return false;
  }
  return false;
}

namespace {
bool RunFaceUp(const Table& table, const std::vector<CardCode>& run) {
  return std::all_of(run.begin(), run.end(),
                     [&](CardCode c) { return c != EmptySlot && table.cardTable.IsFaceUp(c); });
}
}  // namespace

bool CanBeCarried(const Engine& engine, CardCode card) {
  const Table& table = engine.table;
  const std::optional<PileRef> at = LocateCard(table, card);
  const bool single = engine.carry.single;
  if (card <= EmptySlot || !table.cardTable.IsFaceUp(card)) return false;
  if (LiesOn(at, TheWaste)) {
    return single && TopCode(table.piles.StockList[WasteIndex]) == card &&
           table.Param(gp::WasteNoAutoplay) == 0;
  }
  if (LiesIn(at, PileGroup::Foundation)) {
    return single && TopCode(table.piles.Pile(*at)) == card && FoundationTopLifts(table, *at);
  }
  if (LiesIn(at, PileGroup::Reserve)) {
    const PileString& pile = table.piles.Pile(*at);
    const auto rule = CodeOf<ReserveLifting>(table, gp::ReserveLifting);
    if (rule == ReserveLifting::Locked) return false;
    return (single && TopCode(pile) == card) || rule == ReserveLifting::WholeFan;
  }
  if (!LiesIn(at, PileGroup::Tableau) ||
      CodeOf<RunCarrying>(table, gp::RunCarrying) == RunCarrying::NoLifting) {
    return false;
  }
  const int column = at->index;
  const bool isTop = TopCode(table.piles.TableauList[column]) == card;
  if (single) return isTop && CanLiftRun(engine, card, false);
  const std::vector<CardCode> run = LiftedRun(table, card);
  return !isTop && RunFaceUp(table, run) && BuildingRules(engine).CheckRunOrder(card, column) &&
         CanLiftRun(engine, card, false);
}

}  // namespace quillon
