// Catalogue values the deal does not expect (negative counts, unknown codes, counts beyond
// the piles) never break the table: no card is dealt twice and every pile stays well formed.
#include <random>

#include "deal_fixture.h"
#include "tools/deal/deal_tool.h"

namespace quillon::test {
namespace {

// Values worth trying for each parameter: the codes the deal knows, their neighbours, and
// numbers far outside.
const std::vector<int> Interesting = {
    -32768, -1000, -5, -3, -2, -1, 0,   1,   2,   3,    4,    5,    6,    7,    8,    9,    10,
    11,     12,    13, 14, 15, 16, 17,  18,  20,  21,   22,   50,   51,   63,   91,   92,   93,
    94,     95,    96, 97, 98, 99, 100, 153, 212, 1000, 1001, 1013, 1499, 1501, 1504, 1505, 32767};
const std::vector<int> CardCounts = {0, 1, 13, 32, 52, 60, 104, 156, 208, 209, 32767, -52};

TEST_F(DealTest, OddParametersNeverBreakTheTable) {
  std::mt19937 random(20261218);
  auto pick = [&](const std::vector<int>& values) { return values[random() % values.size()]; };
  const std::vector<int> single = {gp::BaseMode,
                                   gp::TableauSpreading,
                                   gp::StockFaceDown,
                                   gp::FirstCardToFoundation,
                                   gp::FoundationsFillByColumn,
                                   gp::DealType,
                                   gp::JokersUsed,
                                   gp::StrippedDeck,
                                   gp::SpecialGame,
                                   gp::SecondWasteCard,
                                   gp::Foundations,
                                   gp::TableauColumns,
                                   gp::Reserves,
                                   gp::Jokers,
                                   gp::DealStock,
                                   gp::DealWaste,
                                   gp::DealSecondWaste,
                                   gp::StockGate,
                                   gp::FoundationGroup};
  for (int round = 0; round < 3000; ++round) {
    table = Table{};
    view.messages.clear();
    for (int p : single) Set(p, pick(Interesting));
    Set(gp::Cards, pick(CardCounts));
    for (int i = 0; i < 16; ++i) {
      Set(gp::FoundationStart + i, pick(Interesting));
      Set(gp::FoundationBaseRank + i, pick(Interesting));
      Set(gp::FoundationDirection + i, pick(Interesting));
      Set(gp::FoundationRule + i, pick(Interesting));
    }
    for (int k = 0; k < 40; ++k) {
      Set(gp::DealTableau + k, pick(Interesting));
      Set(gp::DealTableauFaceUp + k, pick(Interesting));
      Set(gp::TableauBaseRank + k, pick(Interesting));
    }
    for (int l = 0; l < 12; ++l) {
      Set(gp::DealReserve + l, pick(Interesting));
      Set(gp::DealReserveFaceUp + l, pick(Interesting));
    }
    SetDealNumber(std::to_string(random()));
    Deal();
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_TRUE(NoCardTwice()) << DumpPiles(table) << "deal type " << table.Param(gp::DealType)
                               << ", special game " << table.Param(gp::SpecialGame)
                               << ", base mode " << table.Param(gp::BaseMode) << ", first start "
                               << table.Param(gp::FoundationStart);
    for (PileGroup group :
         {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
      for (const PileString& pile : table.piles.List(group)) {
        ASSERT_EQ(pile.size() % 3, 0u);
        for (CardCode c : Codes(pile)) ASSERT_TRUE(c >= 0 && c <= CardCodeCount) << c;
      }
    }
  }
}

}  // namespace
}  // namespace quillon::test
