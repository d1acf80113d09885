#include <vector>

#include "engine/codes/base_code.h"
#include "engine/codes/code_of.h"
#include "engine/codes/direction.h"
#include "engine/codes/rule_code.h"
#include "engine/ranks.h"
#include "rules_fixture.h"

namespace quillon::test {
namespace {

class GroupTest : public RulesTest {
 protected:
  // Foundations 0..count-1 start with `letter` and build up in suit.
  void MakeGroup(int letter, int count) {
    table.SetParam(gp::Foundations, count);
    for (int i = 0; i < count; ++i) {
      table.SetParam(gp::FoundationBaseRank + i, letter);
      table.SetParam(gp::FoundationDirection + i, CodeValue(Direction::Up));
    }
  }
  bool Starts(int foundation, CardCode card) {
    return rules.CanPlaceCard(rules.FoundationQuery(foundation, card, Ace, true));
  }
};

TEST_F(GroupTest, AceGroupStaysBalancedInColour) {
  MakeGroup(CodeValue(BaseCode::AceOfGroup), 4);
  EXPECT_FALSE(Starts(0, TwoHearts)) << "the group starts with aces";
  EXPECT_TRUE(Starts(0, AceHearts));
  Put(PileGroup::Foundation, 0, "001");
  Put(PileGroup::Foundation, 1, "014");
  EXPECT_FALSE(Starts(2, AceHeartsDeck2)) << "a third red ace";
  EXPECT_TRUE(Starts(2, AceSpades));
  EXPECT_TRUE(Starts(2, AceClubs));
}

TEST_F(GroupTest, DistinctSuitGroupsRefuseASuitTwice) {
  MakeGroup(CodeValue(BaseCode::KingOfDistinctGroup), 4);
  Put(PileGroup::Foundation, 0, "013");
  EXPECT_FALSE(Starts(1, KingHeartsDeck2)) << "a second king of hearts";
  EXPECT_TRUE(Starts(1, KingDiamonds)) << "two red kings keep the group balanced";
  Put(PileGroup::Foundation, 1, "026");
  EXPECT_FALSE(Starts(2, KingHeartsDeck2));
  EXPECT_TRUE(Starts(2, KingSpades));
  EXPECT_FALSE(Starts(2, AceSpades)) << "the group starts with kings";
}

TEST_F(GroupTest, TwoGroupsAreCountedApart) {
  MakeGroup(CodeValue(BaseCode::AceOfDistinctGroup), 8);
  for (int i = 4; i < 8; ++i)
    table.SetParam(gp::FoundationBaseRank + i, CodeValue(BaseCode::TwoOfDistinctGroup));
  Put(PileGroup::Foundation, 0, "001");
  EXPECT_FALSE(Starts(1, AceHeartsDeck2)) << "aces group holds hearts already";
  EXPECT_TRUE(Starts(4, TwoHearts)) << "the twos group is another group";
}

TEST_F(GroupTest, SmallGroupsStillStart) {
  MakeGroup(CodeValue(BaseCode::AceOfGroup), 1);
  EXPECT_TRUE(Starts(0, AceHearts)) << "a group of one";
  MakeGroup(CodeValue(BaseCode::AceOfGroup), 3);
  Put(PileGroup::Foundation, 0, "001");
  Put(PileGroup::Foundation, 1, "040");
  EXPECT_TRUE(Starts(2, AceDiamonds)) << "an odd group may hold one colour more";
  // A column whose empty base is the letter, with no foundation of that group.
  table.SetParam(gp::Foundations, 0);
  EXPECT_TRUE(rules.CanPlaceCard({0, AceHearts, CodeValue(BaseCode::AceOfGroup), Ace,
                                  CodeValue(Direction::Down), CodeValue(RuleCode::AnySuit), false,
                                  false, 0, true}));
}

TEST_F(GroupTest, AJokerOnAGroupIsReported) {
  MakeGroup(CodeValue(BaseCode::AceOfDistinctGroup), 4);
  Put(PileGroup::Foundation, 0, "209");
  EXPECT_TRUE(Starts(1, AceHearts));
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0], "Error suit - 1");
}

TEST_F(GroupTest, FoundationSwitchOneAsksForDistinctSuits) {
  MakeGroup(Ace, 4);
  table.SetParam(gp::FoundationGroup, 1);
  Put(PileGroup::Foundation, 0, "001");
  Put(PileGroup::Foundation, 1, "014");
  EXPECT_FALSE(Starts(2, AceHeartsDeck2));
  EXPECT_TRUE(Starts(2, AceClubs));
  EXPECT_TRUE(Starts(3, AceSpades));
  EXPECT_TRUE(rules.FoundationSuitsDistinct(0, 1, 2, 3, 0, AceHeartsDeck2))
      << "in place of the heart";
  EXPECT_FALSE(rules.FoundationSuitsDistinct(0, 1, 2, 3, 1, AceHeartsDeck2));
}

TEST_F(GroupTest, FoundationSwitchTwoAsksForAlternatingColours) {
  MakeGroup(Ace, 4);
  table.SetParam(gp::FoundationGroup, 2);
  EXPECT_TRUE(Starts(2, AceHearts)) << "no foundation started: any colour";
  Put(PileGroup::Foundation, 1, "001");
  const std::vector<std::pair<int, bool>> redAceFits = {{0, false}, {2, false}, {3, true}};
  for (const auto& [target, fits] : redAceFits) {
    EXPECT_EQ(rules.FoundationColoursAlternate(AceDiamonds, target), fits) << "target " << target;
    EXPECT_EQ(Starts(target, AceDiamonds), fits) << "target " << target;
    EXPECT_EQ(Starts(target, AceSpades), !fits) << "target " << target;
  }
  Put(PileGroup::Foundation, 3, "040");
  EXPECT_FALSE(rules.FoundationColoursAlternate(AceDiamonds, 2)) << "between a red and a black";
}

}  // namespace
}  // namespace quillon::test
