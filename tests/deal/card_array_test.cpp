#include <set>

#include "deal_fixture.h"

namespace quillon::test {
namespace {

std::multiset<CardCode> AsSet(const CardArray& cards) { return {cards.begin(), cards.end()}; }

std::multiset<CardCode> CodesFrom(CardCode first, CardCode last) {
  std::multiset<CardCode> codes;
  for (CardCode c = first; c <= last; ++c) codes.insert(c);
  return codes;
}

TEST_F(DealTest, SameNumberGivesTheSameArray) {
  const CardArray first = Array();
  EXPECT_EQ(Array(), first);
  SetDealNumber("1234567890124");
  EXPECT_NE(Array(), first) << "another number shuffles otherwise";
}

// Pins the shuffle across machines and compilers. For deal 0 every digit is 0: Y = 0, every
// round walks forward with offset row 0 and suit-order row 0 (4 2 3 1), and draws the pool's
// first rank. Round 1 (aces) puts 040 at 25, 014 at 43, 027 at 56 mod 52 = 4, 001 at 26;
// round 2 (twos) 041 at 51, 015 at 69 mod 52 = 17, 028 at 30, 002 at 52 mod 52 = 0.
// For 1234567890123: Y = 262; round 1 has d = 1, row 567890123 mod 13 = 8 (4 3 1 2),
// rank = pool[173 mod 13 = 4] = 5, Y = 261, then 005 44 at 281 mod 52 = 21, 031 at 40,
// 005 at 52 mod 52 = 0, 018 at 13.
TEST_F(DealTest, CardArraysOfFixedDealNumbers) {
  const std::vector<std::pair<std::string, std::string>> golden = {
      {"0000000000000",
       "002043004020027045029006031036022047050012026025033015008017049011013019035040001042003044"
       "028005030046021010032024007023038052039014048016009018034051037041"},
      {"1234567890123",
       "005014028037035006002043003040023034022018020046045015012038001044042017021011052026033049"
       "050009019013039041030051027016031036008048029032047007010024004025"},
      {"9999978000004",
       "051024048034012008007045039042023031015017027004040037033052025022021032035046030014013029"
       "010002050041038047019018005011026009020044028006043001016036003049"},
  };
  for (const auto& [number, array] : golden) {
    SetDealNumber(number);
    EXPECT_EQ(CardArrayText(Array()), array) << "deal " << number;
  }
  Set(gp::Cards, 2 * CardsPerDeck);
  SetDealNumber("1234567890123");
  EXPECT_EQ(CardArrayText(Array()).substr(0, 60),
            "005003101043073053081034074020093069036018028042097077017066");
}

struct DeckCase {
  const char* what;
  int cards;
  int jokersUsed;
  int jokers;
  int stripped;
  std::size_t size;
  std::multiset<CardCode> codes;
};

TEST_F(DealTest, EveryCardOfTheGameOnce) {
  std::multiset<CardCode> withJokers = CodesFrom(1, 52);
  withJokers.insert({209, 210});
  std::multiset<CardCode> allJokers = CodesFrom(1, 52);
  allJokers.insert({209, 210, 211, 212});
  std::multiset<CardCode> stripped, strippedKings;
  for (CardCode c = 1; c <= 52; ++c) {
    const int rank = CardRank(c);
    if (rank >= 2 && rank <= 6) continue;
    stripped.insert(c);
    if (rank != 13) strippedKings.insert(c);
  }
  const std::vector<DeckCase> cases = {
      {"one deck", 52, 0, 0, 0, 52, CodesFrom(1, 52)},
      {"two decks", 104, 0, 0, 0, 104, CodesFrom(1, 104)},
      {"three decks", 156, 0, 0, 0, 156, CodesFrom(1, 156)},
      {"four decks", 208, 0, 0, 0, 208, CodesFrom(1, 208)},
      {"two jokers", 52, 1, 2, 0, 54, withJokers},
      {"jokers not in use", 52, 0, 2, 0, 52, CodesFrom(1, 52)},
      {"at most four jokers", 52, 1, 7, 0, 56, allJokers},
      {"ranks 2 to 6 stripped", 52, 0, 0, 1, 32, stripped},
      {"kings stripped too", 52, 0, 0, 2, 28, strippedKings},
  };
  const std::vector<std::string> numbers = {"0", "1234567890123", "9999978000004", "5550000000555"};
  for (const DeckCase& c : cases) {
    Set(gp::Cards, c.cards);
    Set(gp::JokersUsed, c.jokersUsed);
    Set(gp::Jokers, c.jokers);
    Set(gp::StrippedDeck, c.stripped);
    for (const std::string& number : numbers) {
      SetDealNumber(number);
      const CardArray cards = Array();
      EXPECT_EQ(cards.size(), c.size) << c.what << ", deal " << number;
      EXPECT_EQ(AsSet(cards), c.codes) << c.what << ", deal " << number;
    }
  }
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(DealTest, ASmallerGameTakesPartOfTheDeck) {
  Set(gp::Cards, 32);
  const CardArray cards = Array();
  ASSERT_EQ(cards.size(), 32u);
  EXPECT_EQ(std::set<CardCode>(cards.begin(), cards.end()).size(), 32u) << "no card twice";
  EXPECT_TRUE(
      std::all_of(cards.begin(), cards.end(), [](CardCode c) { return c >= 1 && c <= 52; }));
}

TEST_F(DealTest, AnUnknownCardCountIsReportedAndDealsNoCards) {
  Set(gp::Cards, 60);
  const CardArray cards = Array();
  ASSERT_EQ(view.messages, std::vector<std::string>{"Error 01 - fnGameNumberCardsArray"});
  EXPECT_EQ(cards, CardArray(60, EmptySlot));
  Set(gp::Cards, -5);
  EXPECT_TRUE(Array().empty()) << "a negative count deals nothing";
}

TEST(FindFreeSlot, SearchesFromTheStartThenFromTheFront) {
  const CardArray cards = {7, 0, 9, 0, 4, 5};
  struct Case {
    int start;
    bool forward;
    int expected;
  };
  const std::vector<Case> cases = {
      {0, true, 1},  {2, true, 3},  {4, true, 1},   {4, false, 3}, {2, false, 1},
      {0, false, 1}, {99, true, 1}, {99, false, 3}, {-5, true, 1}, {-5, false, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindFreeSlot(cards, c.start, c.forward), c.expected)
        << c.start << (c.forward ? " forward" : " backward");
  }
  EXPECT_EQ(FindFreeSlot({3, 4}, 0, true), -1);
  EXPECT_EQ(FindFreeSlot({}, 0, false), -1);
}

}  // namespace
}  // namespace quillon::test
