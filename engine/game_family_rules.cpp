#include "engine/game_family_rules.h"

#include "engine/codes/code_of.h"
#include "engine/codes/rule_code.h"
#include "engine/ranks.h"

namespace quillon {

namespace {
RuleDecision General(int suitRelation) { return {RuleDecision::Kind::General, suitRelation}; }
RuleDecision Refuse() { return {RuleDecision::Kind::Refuse, 0}; }

// A Queen never goes on a King or a Jack; otherwise the pile builds in suit.
RuleDecision QueenNotOnKingOrJack(const PlacementQuery& query) {
  const int below = CardRank(query.destTop);
  if (CardRank(query.card) == Queen && (below == King || below == Jack)) return Refuse();
  return General(CodeValue(RuleCode::InSuit));
}
// A waiving pile: the player may put cards on it only once the stock is used up, and only
// while it is empty; the engine's own placements follow the general rule.
RuleDecision WaivingPile(const Engine& engine, const PlacementQuery& query) {
  const bool stockEmpty = engine.table.piles.StockList[StockIndex].empty();
  if (query.byPlayer && (!IsNoCard(query.destTop) || !stockEmpty)) return Refuse();
  return General(CodeValue(RuleCode::AnySuit));
}
}  // namespace

RuleDecision ApplyGameFamilyRule(const Engine& engine, const PlacementQuery& query) {
  switch (static_cast<RuleCode>(query.ruleCode)) {
    case RuleCode::InSuit:
    case RuleCode::SameColour:
    case RuleCode::AnySuit:
    case RuleCode::AlternateColour:
    case RuleCode::EmptyOnly: return General(query.ruleCode);
    case RuleCode::NoBuilding:
    case RuleCode::Closed:
    case RuleCode::ClosedA:
    case RuleCode::ClosedB:
    case RuleCode::ClosedC: return Refuse();
    case RuleCode::EmptyWhenStockEmpty: return WaivingPile(engine, query);
    case RuleCode::InSuitNoQueenOnKingOrJack: return QueenNotOnKingOrJack(query);
    case RuleCode::AnySuitAlias: return General(CodeValue(RuleCode::AnySuit));
    default:
      // Codes with rules met before the building rule (the foundation drops) build regardless
      // of suit; the catalogue compiler refuses codes the engine does not carry out.
      return General(CodeValue(RuleCode::AnySuit));
  }
}

}  // namespace quillon
