#include "engine/game_family_rules.h"

#include "engine/rule_codes.h"

namespace quillon {

namespace {
RuleDecision General(int suitRelation) { return {RuleDecision::Kind::General, suitRelation}; }
RuleDecision Refuse() { return {RuleDecision::Kind::Refuse, 0}; }

// A Queen never goes on a King or a Jack; otherwise the pile builds in suit.
RuleDecision QueenNotOnKingOrJack(const PlacementQuery& query) {
  const int below = CardRank(query.destTop);
  if (CardRank(query.card) == Queen && (below == King || below == Jack)) return Refuse();
  return General(rule::InSuit);
}
// A waiving pile: the player may put cards on it only once the stock is used up, and only
// while it is empty; the engine's own placements follow the general rule.
RuleDecision WaivingPile(const Engine& engine, const PlacementQuery& query) {
  const bool stockEmpty = engine.table.piles.StockList[StockIndex].empty();
  if (query.byPlayer && (!IsNoCard(query.destTop) || !stockEmpty)) return Refuse();
  return General(rule::AnySuit);
}
}  // namespace

RuleDecision ApplyGameFamilyRule(const Engine& engine, const PlacementQuery& query) {
  switch (query.ruleCode) {
    case rule::InSuit:
    case rule::SameColour:
    case rule::AnySuit:
    case rule::AlternateColour:
    case rule::EmptyOnly:
      return General(query.ruleCode);
    case rule::NoBuilding:
    case rule::Closed:
    case rule::ClosedA:
    case rule::ClosedB:
    case rule::ClosedC:
      return Refuse();
    case rule::EmptyWhenStockEmpty:
      return WaivingPile(engine, query);
    case rule::InSuitNoQueenOnKingOrJack:
      return QueenNotOnKingOrJack(query);
    case rule::AnySuitAlias:
      return General(rule::AnySuit);
    default:
      // Codes with rules met before the building rule (the foundation drops) build regardless
      // of suit; the catalogue compiler refuses codes the engine does not carry out.
      return General(rule::AnySuit);
  }
}

}  // namespace quillon
