#include "deal/deal_codes.h"
#include "deal_fixture.h"
#include "engine/codes/base_code.h"
#include "engine/codes/code_of.h"
#include "engine/ranks.h"

namespace quillon::test {
namespace {

class BaseModeTest : public DealTest {
 protected:
  void SetUp() override {
    DealTest::SetUp();
    Set(gp::Foundations, 8);
  }
  std::vector<int> Bases(int count) const {
    std::vector<int> bases;
    for (int k = 0; k < count; ++k) bases.push_back(table.Param(gp::FoundationBaseRank + k));
    return bases;
  }
};

int Above(int rank) { return rank == 13 ? 1 : rank + 1; }
int Below(int rank) { return rank == 1 ? 13 : rank - 1; }

TEST_F(BaseModeTest, TheNextCardSettlesTheBases) {
  for (const std::string number : {"0", "1234567890123", "9999978000004"}) {
    SetDealNumber(number);
    const CardCode front = Array().front();
    const int r = CardRank(front);
    struct Case {
      int mode;
      int foundation;
      std::vector<int> bases;
    };
    const std::vector<Case> cases = {
        {base_mode::AllFromFirst, 0, std::vector<int>(16, r)},
        {base_mode::TwoGroups, 0, {r, r, r, r, Above(r), Above(r), Above(r), Above(r)}},
        {base_mode::AroundFifth,
         4,
         {Above(r), Above(r), Above(r), Above(r), r, Below(r), Below(r), Below(r), Below(r)}},
        {base_mode::Descending, 0, {r, Below(r), Below(Below(r)), Below(Below(Below(r)))}},
    };
    for (const Case& c : cases) {
      Set(gp::BaseMode, c.mode);
      SetRun(gp::FoundationBaseRank, std::vector<int>(16, 0));
      Deal();
      EXPECT_EQ(Codes(Foundation(c.foundation)), std::vector<CardCode>{front}) << "mode " << c.mode;
      EXPECT_EQ(Faces(Foundation(c.foundation)), "1");
      EXPECT_EQ(Bases(static_cast<int>(c.bases.size())), c.bases)
          << "mode " << c.mode << ", deal " << number;
    }
  }
}

TEST_F(BaseModeTest, EachFoundationTakesTheNextCard) {
  Set(gp::Foundations, 4);
  Set(gp::BaseMode, base_mode::EachFoundation);
  const CardArray cards = Array();
  Deal();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Codes(Foundation(k)), std::vector<CardCode>{cards[static_cast<std::size_t>(k)]});
    EXPECT_EQ(table.Param(gp::FoundationBaseRank + k), CardRank(cards.front()));
  }
}

TEST_F(BaseModeTest, BasesOneAboveTheReservesBottomCards) {
  Set(gp::Foundations, 4);
  Set(gp::Reserves, 3);
  SetRun(gp::DealReserve, {2, 1, 3});
  SetRun(gp::FoundationBaseRank, {5, 5, 5, 5});
  Set(gp::BaseMode, base_mode::ReserveBottomPlusOne);
  Deal();
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(table.Param(gp::FoundationBaseRank + k), Above(CardRank(CardAt(Reserve(k), 0))));
  EXPECT_EQ(table.Param(gp::FoundationBaseRank + 3), 5) << "an empty reserve settles nothing";
}

TEST_F(BaseModeTest, EachRankHasItsPlace) {
  Set(gp::Foundations, 12);
  Set(gp::TableauColumns, 1);
  Set(gp::BaseMode, base_mode::ByRank);
  const std::vector<std::pair<int, std::pair<PileGroup, int>>> places = {
      {Jack, {PileGroup::Tableau, 0}},     {Queen, {PileGroup::Foundation, 10}},
      {King, {PileGroup::Foundation, 11}}, {Ace, {PileGroup::Foundation, 0}},
      {7, {PileGroup::Foundation, 6}},
  };
  for (const auto& [rank, place] : places) {
    const int wanted = rank;
    SetDealNumber(DealNumberWhereFront([wanted](CardCode c) { return CardRank(c) == wanted; }));
    const CardCode front = Array().front();
    Deal();
    EXPECT_EQ(Codes(table.piles.Pile(PileRef{place.first, place.second})),
              std::vector<CardCode>{front})
        << "rank " << rank;
    EXPECT_EQ(table.mainGame.Word(word::DealValue0), CardSuit(front));
  }
}

TEST_F(BaseModeTest, EmptyColumnsOneBelowTheFirstBase) {
  Set(gp::BaseMode, base_mode::AllFromFirst);
  SetRun(gp::TableauBaseRank, {91, 13, 91});
  const int r = CardRank(Array().front());
  Deal();
  EXPECT_EQ(table.Param(gp::TableauBaseRank), Below(r));
  EXPECT_EQ(table.Param(gp::TableauBaseRank + 1), 13);
  EXPECT_EQ(table.Param(gp::TableauBaseRank + 2), Below(r));

  Set(gp::BaseMode, 0);
  SetRun(gp::TableauBaseRank, {91});
  Set(gp::FoundationBaseRank, CodeValue(BaseCode::AceOfGroup));
  Deal();
  EXPECT_EQ(table.Param(gp::TableauBaseRank), 91) << "a first base that is no rank settles nothing";
}

TEST_F(BaseModeTest, FirstCardToTheFirstFoundation) {
  Set(gp::FirstCardToFoundation, 1);
  Set(gp::DealStock, 10);
  const CardArray cards = Array();
  Deal();
  EXPECT_EQ(Codes(Foundation(0)), std::vector<CardCode>{cards[10]}) << "the card after the piles";
}

}  // namespace
}  // namespace quillon::test
