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
}  // namespace

RuleDecision ApplyGameFamilyRule(const Engine& /*engine*/, const PlacementQuery& query) {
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
    case rule::InSuitNoQueenOnKingOrJack:
      return QueenNotOnKingOrJack(query);
    default:
      // Code 8 and every code without a rule of its own build regardless of suit.
      return General(rule::AnySuit);
  }
}

}  // namespace quillon
