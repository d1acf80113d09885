#include "engine/building_rules.h"

#include <algorithm>

#include "engine/card_location.h"
#include "engine/codes/base_code.h"
#include "engine/codes/code_of.h"
#include "engine/codes/direction.h"
#include "engine/codes/foundation_group.h"
#include "engine/codes/rule_code.h"
#include "engine/codes/stock_gate.h"
#include "engine/codes/wrap_mode.h"
#include "engine/foundation_move.h"
#include "engine/game_family_rules.h"
#include "engine/ranks.h"

namespace quillon {

namespace {
constexpr int DistinctSuitGroup[] = {0, 1, 2, 3};

bool SuitRelationHolds(int relation, CardCode below, CardCode card) {
  switch (static_cast<RuleCode>(relation)) {
    case RuleCode::InSuit:
    case RuleCode::InSuitNoQueenOnKingOrJack: return CardSuit(card) == CardSuit(below);
    case RuleCode::SameColour: return IsRedCard(card) == IsRedCard(below);
    case RuleCode::AlternateColour: return IsRedCard(card) != IsRedCard(below);
    case RuleCode::EmptyOnly: return false;
    default: return true;
  }
}

bool IsLetterNothing(int value) {
  return value == CodeValue(BaseCode::AceOfGroup) ||
         value == CodeValue(BaseCode::SequencesAnySuit) ||
         value == CodeValue(BaseCode::SequencesInSuitS);
}

bool BuildsUp(int dir) {
  return dir == CodeValue(Direction::Up) || dir == CodeValue(Direction::UpOrDown);
}
bool BuildsDown(int dir) {
  return dir == CodeValue(Direction::Down) || dir == CodeValue(Direction::UpOrDown);
}

// The answer of one building direction; a dead end refuses whatever the other direction says.
enum class Step { Accept, NotAccepted, DeadEnd };
Step Verdict(bool accepted) { return accepted ? Step::Accept : Step::NotAccepted; }
}  // namespace

bool IsNoCard(CardCode code) { return CardRank(code) < 1; }

int BuildingRules::FoundationCount() const {
  return std::clamp(engine_.table.Param(gp::Foundations), 0, MaxFoundations);
}

bool BuildingRules::CanPlaceCard(const PlacementQuery& query) const {
  if (query.destTop == query.card || IsNoCard(query.card)) return false;
  if (StockGateRefuses(query)) return false;
  const RuleDecision decision = ApplyGameFamilyRule(engine_, query);
  if (decision.kind == RuleDecision::Kind::Refuse) return false;
  if (decision.kind == RuleDecision::Kind::General) {
    const bool accepted = IsNoCard(query.destTop) ? AcceptsOnEmptyPile(query)
                                                  : AcceptsOnCard(query, decision.suitRelation);
    if (!accepted) return false;
  }
  return PassesFoundationEpilogue(query);
}

bool BuildingRules::StockGateRefuses(const PlacementQuery& query) const {
  const Table& table = engine_.table;
  const StockGate gate = CodeOf<StockGate>(table, gp::StockGate);
  const bool gated = (query.isFoundation && gate == StockGate::FoundationsOnly) ||
                     gate == StockGate::AllMovesA || gate == StockGate::AllMovesB;
  if (!gated) return false;
  const bool stockHoldsCards =
      !table.piles.StockList[StockIndex].empty() || !table.piles.StockList[WasteIndex].empty();
  return stockHoldsCards && LiesIn(LocateCard(table, query.card), PileGroup::Tableau);
}

bool BuildingRules::AcceptsOnEmptyPile(const PlacementQuery& query) const {
  const std::optional<PileRef> from = LocateCard(engine_.table, query.card);
  switch (static_cast<BaseCode>(query.base)) {
    case BaseCode::AceOfGroup:
    case BaseCode::KingOfDistinctGroup:
    case BaseCode::AceOfDistinctGroup:
    case BaseCode::TwoOfDistinctGroup: return FoundationGroupRule(query.base, query.card);
    case BaseCode::SequencesAnySuit:
    case BaseCode::SequencesInSuitS: return false;
    case BaseCode::SingleCard: return engine_.carry.single;
    case BaseCode::FromStockOrWaste: return LiesOn(from, TheStock) || LiesOn(from, TheWaste);
    case BaseCode::NotFromTableau: return !LiesIn(from, PileGroup::Tableau);
    case BaseCode::RankOfStartedFoundations: return MatchesEveryStartedFoundation(query.card);
    case BaseCode::RankOfStartedOrReserve:
      if (!AnyFoundationStarted()) return LiesIn(from, PileGroup::Reserve);
      return MatchesEveryStartedFoundation(query.card);
    case BaseCode::ReserveThenWaste:
      if (LiesIn(from, PileGroup::Tableau)) return false;
      if (AnyReserveHoldsCards()) return LiesIn(from, PileGroup::Reserve);
      return LiesOn(from, TheWaste);
    default:
      return CardRank(query.card) == query.base || query.base == CodeValue(BaseCode::AnyCard) ||
             query.firstBase == CodeValue(BaseCode::AnyCard);
  }
}

bool BuildingRules::BuildsWithoutWrap(const PlacementQuery& query) const {
  if (query.isFoundation || query.pileIndex < 0 || query.pileIndex >= MaxTableauColumns) {
    return false;
  }
  return CodeOf<WrapMode>(engine_.table, gp::TableauWrapMode + query.pileIndex) == WrapMode::Plain;
}

bool BuildingRules::AcceptsOnCard(const PlacementQuery& query, int suitRelation) const {
  if (!SuitRelationHolds(suitRelation, query.destTop, query.card)) return false;
  const int below = CardRank(query.destTop);
  const int moved = CardRank(query.card);
  const bool plain = BuildsWithoutWrap(query);
  const bool deadEndUp = below == query.firstBase && !query.wrapFlag;
  const bool deadEndDown =
      (below == query.firstBase || (below == Ace && IsLetterNothing(query.firstBase))) &&
      !query.wrapFlag;

  auto up = [&]() {
    if (query.isFoundation) {
      if (below == King) return Verdict(moved == Ace && query.base != Ace);
      return Verdict(moved == below + 1);
    }
    if (plain) return Verdict(moved == below + 1);
    if (deadEndUp) return Step::DeadEnd;
    // An Ace on a King is the wrap-around step of a column building up.
    if (below == King) return Verdict(moved == Ace);
    return Verdict(moved == below + 1);
  };
  auto down = [&]() {
    if (query.isFoundation) {
      if (below == Ace) return Verdict(moved == King && query.base != King);
      return Verdict(moved == below - 1);
    }
    if (plain) return Verdict(moved == below - 1);
    if (deadEndDown) return Step::DeadEnd;
    if (below == Ace) return Verdict(moved == King);
    return Verdict(moved == below - 1);
  };

  if (BuildsUp(query.direction)) {
    const Step step = up();
    if (step == Step::Accept) return true;
    if (step == Step::DeadEnd || query.direction == CodeValue(Direction::Up)) return false;
  }
  return BuildsDown(query.direction) && down() == Step::Accept;
}

bool BuildingRules::PassesFoundationEpilogue(const PlacementQuery& query) const {
  if (!query.isFoundation || !IsNoCard(query.destTop)) return true;
  switch (CodeOf<FoundationGroup>(engine_.table, gp::FoundationGroup)) {
    case FoundationGroup::DistinctSuits:
      return FoundationSuitsDistinct(DistinctSuitGroup[0], DistinctSuitGroup[1],
                                     DistinctSuitGroup[2], DistinctSuitGroup[3], query.pileIndex,
                                     query.card);
    case FoundationGroup::AlternateColours:
      return FoundationColoursAlternate(query.card, query.pileIndex);
    default: return true;
  }
}

bool BuildingRules::AnyFoundationStarted() const {
  const PileList& foundations = engine_.table.piles.FoundationList;
  for (int i = 0; i < FoundationCount(); ++i) {
    if (!IsNoCard(CardAt(foundations[i], 0))) return true;
  }
  return false;
}

bool BuildingRules::MatchesEveryStartedFoundation(CardCode card) const {
  const PileList& foundations = engine_.table.piles.FoundationList;
  for (int i = 0; i < FoundationCount(); ++i) {
    const CardCode first = CardAt(foundations[i], 0);
    if (!IsNoCard(first) && CardRank(first) != CardRank(card)) return false;
  }
  return true;
}

bool BuildingRules::AnyReserveHoldsCards() const {
  const Table& table = engine_.table;
  const int reserves = std::clamp(table.Param(gp::Reserves), 0, MaxReserves);
  for (int i = 0; i < reserves; ++i) {
    if (!table.piles.ReserveList[i].empty()) return true;
  }
  return false;
}

PlacementQuery BuildingRules::FoundationQuery(int foundation, CardCode card, int firstBase,
                                              bool byPlayer) const {
  const Table& table = engine_.table;
  const PileString& pile = table.piles.FoundationList[foundation];
  PlacementQuery query;
  query.destTop = pile.empty() ? -1 : TopCode(pile);
  query.card = card;
  query.base = table.Param(gp::FoundationBaseRank + foundation);
  query.firstBase = firstBase;
  query.direction = table.Param(gp::FoundationDirection + foundation);
  query.ruleCode = table.Param(gp::FoundationRule + foundation);
  query.isFoundation = true;
  query.wrapFlag = true;
  query.pileIndex = foundation;
  query.byPlayer = byPlayer;
  return query;
}

bool BuildingRules::PlaceOnFirstFoundation(CardCode card, int first, int last) {
  const int end = last < 0 ? FoundationCount() - 1 : std::min(last, FoundationCount() - 1);
  const int firstBase = engine_.table.Param(gp::FoundationBaseRank);
  for (int i = std::max(first, 0); i <= end; ++i) {
    if (CanPlaceCard(FoundationQuery(i, card, firstBase, false))) {
      return MoveCardToFoundation(engine_.table, card, i);
    }
  }
  return false;
}

}  // namespace quillon
