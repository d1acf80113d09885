#include <set>

#include "deal/deal_codes.h"
#include "deal_fixture.h"
#include "engine/codes/code_of.h"
#include "engine/codes/rule_code.h"
#include "engine/codes/spreading.h"
#include "engine/ranks.h"

namespace quillon::test {
namespace {

const std::vector<std::string> SomeDeals = {"0", "1234567890123", "9999978000004", "31415926535"};

class DealTypeTest : public DealTest {
 protected:
  // A game of `columns` columns of `perColumn` cards, face up, and the rest in the stock.
  void Columns(int columns, int perColumn) {
    Set(gp::TableauColumns, columns);
    SetRun(gp::DealTableau, std::vector<int>(static_cast<std::size_t>(columns), perColumn));
    SetRun(gp::DealTableauFaceUp, std::vector<int>(static_cast<std::size_t>(columns), perColumn));
  }
  std::set<int> RanksOf(const PileString& pile) const {
    std::set<int> ranks;
    for (CardCode c : Codes(pile)) ranks.insert(CardRank(c));
    return ranks;
  }
  // Runs the check on the deal of each of a few deal numbers.
  template <typename Check>
  void ForSomeDeals(Check check) {
    for (const std::string& number : SomeDeals) {
      SCOPED_TRACE("deal " + number);
      SetDealNumber(number);
      Deal();
      check();
    }
  }
};

TEST_F(DealTypeTest, ReductionsKeepPartOfTheDeck) {
  struct Case {
    int dealType;
    int columns;
    int cards;
    std::function<bool(CardCode)> kept;
    int count;
  };
  const std::vector<Case> cases = {
      {deal_type::LowCardsOneColumnEmpty, 7, 52, [](CardCode c) { return c <= 7; }, 7},
      {deal_type::LowCardsOneColumnEmpty, 16, 52,
       [](CardCode c) { return c <= 13 || (c >= 27 && c <= 29); }, 16},
      {deal_type::OneCardPerRank, 5, 52, [](CardCode c) { return CardRank(c) <= 5; }, 5},
      {deal_type::FixedTwoDeckSet, 3, 104,
       [](CardCode c) {
         return std::set<CardCode>{1, 5, 15, 19, 29, 43, 53, 57, 67, 71, 81, 95}.contains(c);
       },
       12},
      {deal_type::FixedTwoDeckSet, 4, 104, [](CardCode) { return true; }, 24},
      {deal_type::FixedTwoDeckSet, 5, 104, [](CardCode) { return true; }, 40},
      {deal_type::NoQueensOrKings, 1, 52, [](CardCode c) { return CardRank(c) < Queen; }, 44},
  };
  for (const Case& c : cases) {
    Set(gp::DealType, c.dealType);
    Set(gp::Cards, c.cards);
    Set(gp::TableauColumns, c.columns);
    Set(gp::DealStock, c.cards);
    ForSomeDeals([&] {
      const std::vector<CardCode> stock = Codes(Stock());
      const std::set<int> ranks(stock.begin(), stock.end());
      EXPECT_EQ(static_cast<int>(stock.size()), c.count)
          << "deal type " << c.dealType << ", " << c.columns << " columns";
      EXPECT_TRUE(std::all_of(stock.begin(), stock.end(), c.kept)) << "deal type " << c.dealType;
      EXPECT_TRUE(NoCardTwice());
    });
  }
}

TEST_F(DealTypeTest, NineCardsOfTheFrontCardsSuit) {
  Set(gp::DealType, deal_type::NinesOfFrontSuit);
  Set(gp::DealStock, 52);
  for (const std::string& number : SomeDeals) {
    SetDealNumber(number);
    const int suit = CardSuit(Array().front());
    Deal();
    const std::vector<CardCode> stock = Codes(Stock());
    ASSERT_EQ(stock.size(), 9u);
    for (CardCode c : stock) {
      EXPECT_EQ(CardSuit(c), suit);
      EXPECT_LE(CardRank(c), 9);
    }
  }
}

TEST_F(DealTypeTest, LowCardsLeaveTheHighestCardsColumnEmpty) {
  Set(gp::DealType, deal_type::LowCardsOneColumnEmpty);
  Columns(7, 1);
  ForSomeDeals([&] {
    EXPECT_EQ(CardsDealt(), 6);
    EXPECT_FALSE(CardsOnTable().contains(7)) << "code 7 has left with its column";
  });
}

TEST_F(DealTypeTest, KingsGoUnderTheStock) {
  Set(gp::DealType, deal_type::KingsToStockBottom);
  Set(gp::StockFaceDown, 1);
  Columns(12, 1);
  Set(gp::DealStock, 40);
  ForSomeDeals([&] {
    for (int k = 0; k < 12; ++k) {
      EXPECT_NE(CardRank(CardAt(Column(k), 0)), King) << "column " << k;
      EXPECT_EQ(Faces(Column(k)), "1");
    }
    EXPECT_EQ(Faces(Stock()), std::string(40, '0'));
    EXPECT_EQ(CardsDealt(), 52);
  });
}

TEST_F(DealTypeTest, KingsAndQueensOpenColumns) {
  for (const auto& [dealType, rank] : std::vector<std::pair<int, int>>{
           {deal_type::KingsOpenColumns, King}, {deal_type::QueensOpenColumns, Queen}}) {
    Set(gp::DealType, dealType);
    Set(gp::TableauColumns, 4);
    ForSomeDeals([&, r = rank] {
      int cards = 0;
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(CardRank(CardAt(Column(k), 0)), r) << "column " << k;
        EXPECT_EQ(Faces(Column(k)),
                  std::string(static_cast<std::size_t>(CardCount(Column(k))), '1'));
        cards += CardCount(Column(k));
      }
      EXPECT_EQ(cards, 52);
    });
  }
}

TEST_F(DealTypeTest, ColumnsOfDistinctRanks) {
  Set(gp::DealType, deal_type::DistinctRanksPerColumn);
  Columns(4, 13);
  ForSomeDeals([&] {
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(CardCount(Column(k)), 13);
      EXPECT_EQ(RanksOf(Column(k)).size(), 13u) << "column " << k;
    }
    EXPECT_EQ(CardsDealt(), 52);
  });
}

TEST_F(DealTypeTest, ColumnsByRank) {
  for (const auto& [dealType, offset] : std::vector<std::pair<int, int>>{
           {deal_type::ColumnOfRankLessTwo, 2}, {deal_type::ColumnOfRankLessOne, 1}}) {
    Set(gp::DealType, dealType);
    Set(gp::TableauColumns, 13);
    ForSomeDeals([&, off = offset] {
      for (int k = 0; k < 13; ++k) {
        for (CardCode c : Codes(Column(k))) EXPECT_EQ(CardRank(c) - off, k);
      }
      EXPECT_EQ(CardsDealt(), off == 1 ? 52 : 48) << "aces have no column of rank less two";
    });
  }
}

TEST_F(DealTypeTest, BottomCardsThatTheFoundationsTake) {
  Set(gp::DealType, deal_type::BottomCardsToFoundations);
  Columns(4, 3);
  SetRun(gp::FoundationBaseRank, {-1, -1, -1, -1});
  Set(gp::FoundationRule + 2, CodeValue(RuleCode::NoBuilding));
  ForSomeDeals([&] {
    for (int k : {0, 1, 3}) {
      EXPECT_EQ(CardCount(Foundation(k)), 1) << "foundation " << k;
      EXPECT_EQ(CardCount(Column(k)), 2);
    }
    EXPECT_EQ(Foundation(2), "");
    EXPECT_EQ(CardCount(Column(2)), 3);
  });
}

TEST_F(DealTypeTest, AcesAndKingsBecomeFreeSlots) {
  Set(gp::DealType, deal_type::AcesBecomeGaps);
  Columns(4, 13);
  ForSomeDeals([&] {
    std::string all;
    for (int k = 0; k < 4; ++k) all += Faces(Column(k));
    EXPECT_EQ(std::count(all.begin(), all.end(), '-'), 4);
    EXPECT_EQ(CardsDealt(), 48);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(RanksOf(Column(k)).count(Ace), 0u);
  });
  Set(gp::DealType, deal_type::KingsBecomeGaps);
  Columns(6, 8);
  Set(gp::DealStock, 4);
  ForSomeDeals([&] {
    int kingsInStock = 0;
    for (CardCode c : Codes(Stock())) kingsInStock += CardRank(c) == King ? 1 : 0;
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(CardCount(Column(k)), 9) << "filled up to nine places";
      EXPECT_EQ(Faces(Column(k)).back(), '-');
      EXPECT_EQ(RanksOf(Column(k)).count(King), 0u);
    }
    EXPECT_EQ(CardsDealt(), 48 + kingsInStock);
  });
}

TEST_F(DealTypeTest, PresetFoundations) {
  Set(gp::DealType, deal_type::PresetFoundations);
  Columns(4, 10);
  ForSomeDeals([&] {
    EXPECT_EQ(Foundation(0), "014027040001");
    EXPECT_EQ(Foundation(3), "026039052013");
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(RanksOf(Column(k)).count(Ace), 0u);
      EXPECT_EQ(Faces(Foundation(k)), "1111");
    }
    EXPECT_EQ(CardsDealt(), 52);
    EXPECT_TRUE(NoCardTwice());
  });
}

TEST_F(DealTypeTest, ARandomColumnEmptiedTheSameWayEachTime) {
  Set(gp::DealType, deal_type::RandomColumnEmpty);
  Columns(8, 5);
  SetDealNumber("1234567890123");
  Deal();
  const auto first = CardsOnTable();
  EXPECT_EQ(CardsDealt(), 35);
  table.randomState = 12345;  // other random choices of the program do not change the deal
  Deal();
  EXPECT_EQ(CardsOnTable(), first);
}

TEST_F(DealTypeTest, FoundationsTakeTheFrontEntries) {
  Set(gp::DealType, deal_type::FoundationsFromFront);
  Set(gp::DealStock, 10);
  const CardArray cards = Array();
  Deal();
  for (int l = 0; l < 4; ++l)
    EXPECT_EQ(Codes(Foundation(l)), std::vector<CardCode>{cards[static_cast<std::size_t>(10 + l)]});
}

TEST_F(DealTypeTest, ThirteenPlacesInCycles) {
  Set(gp::DealType, deal_type::ThirteenPlaces);
  Set(gp::TableauColumns, 12);
  Set(gp::Reserves, 1);
  ForSomeDeals([&] {
    for (int k = 0; k < 12; ++k) {
      for (CardCode c : Codes(Column(k))) EXPECT_NE(CardRank(c), k + 1) << "column " << k;
    }
    for (CardCode c : Codes(Reserve(0))) EXPECT_NE(CardRank(c), King);
    EXPECT_EQ(Faces(Stock()), std::string(static_cast<std::size_t>(CardCount(Stock())), '0'));
    EXPECT_EQ(CardsDealt(), 52);
  });
}

TEST_F(DealTypeTest, FourRankSums) {
  Set(gp::DealType, deal_type::FourRankSums);
  Set(gp::TableauColumns, 16);
  ForSomeDeals([&] {
    int sum = 0;
    for (int k = 0; k < 16; ++k) {
      ASSERT_EQ(CardCount(Column(k)), 1) << "column " << k;
      EXPECT_FALSE(IsFaceCard(CardAt(Column(k), 0)));
      sum += CardRank(CardAt(Column(k), 0));
    }
    int remembered = 0;
    for (int s = 0; s < 4; ++s) remembered += table.mainGame.Word(word::DealValue0 + s);
    EXPECT_EQ(remembered, sum);
  });
}

TEST_F(DealTypeTest, TwelveCardsWithAGap) {
  Set(gp::DealType, deal_type::TwelveWithGap);
  Set(gp::TableauColumns, 4);
  ForSomeDeals([&] {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Faces(Column(k)), "111111-111111") << "column " << k;
    EXPECT_EQ(CardsDealt(), 48);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(RanksOf(Column(k)).count(Ace), 0u);
  });
}

TEST_F(DealTypeTest, SpreadingEightLeavesAGapBehindEveryCard) {
  Set(gp::TableauSpreading, CodeValue(TableauSpreading::GridWithGaps));
  Columns(2, 3);
  Deal();
  EXPECT_EQ(Faces(Column(0)), "1-1-1-");
  EXPECT_EQ(Faces(Column(1)), "111");
}

}  // namespace
}  // namespace quillon::test
