#pragma once
// A table with a few piles set by hand, and the building rules that look at it.
#include <gtest/gtest.h>

#include "engine/building_rules.h"

namespace quillon::test {

// Codes of a few cards of the first deck.
inline constexpr CardCode AceHearts = 1, TwoHearts = 2, SixHearts = 6, SevenHearts = 7,
                          EightHearts = 8, NineHearts = 9, JackHearts = 11, QueenHearts = 12,
                          KingHearts = 13;
inline constexpr CardCode AceDiamonds = 14, KingDiamonds = 26;
inline constexpr CardCode AceClubs = 27;
inline constexpr CardCode AceSpades = 40, TwoSpades = 41, QueenSpades = 51, KingSpades = 52;
inline constexpr CardCode AceHeartsDeck2 = 53, KingHeartsDeck2 = 65;
inline constexpr CardCode Joker = 209;

class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table.SetParam(gp::Foundations, 4);
    table.SetParam(gp::TableauColumns, 7);
    table.SetParam(gp::Reserves, 2);
  }
  void Put(PileGroup group, int index, std::string pile) {
    table.piles.Pile(PileRef{group, index}) = std::move(pile);
  }

  Table table;
  HeadlessTableView view;
  Engine engine{table, view};
  BuildingRules rules{engine};
};

}  // namespace quillon::test
