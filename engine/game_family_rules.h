#pragma once
// The rule codes that belong to single games or families. Each code is looked at before the
// general rule: it either decides, or hands over to the general rule with a suit relation.
#include "engine/building_rules.h"

namespace quillon {

struct RuleDecision {
  enum class Kind { Refuse, Accept, General };
  Kind kind = Kind::General;
  int suitRelation = 0;  // the relation the general rule applies (Kind::General only)
};

// The one place where game-specific rule codes go. The general codes and their aliases are
// decided here already; a code without a rule of its own builds regardless of suit.
RuleDecision ApplyGameFamilyRule(const Engine& engine, const PlacementQuery& query);

}  // namespace quillon
