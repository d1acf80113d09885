#pragma once
// A table with a small game set directly in its parameters, and helpers to look at a deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/pile_operations.h"
#include "deal/card_array.h"
#include "deal/deal_game.h"

namespace quillon::test {

class DealTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set(gp::Cards, CardsPerDeck);
    Set(gp::Foundations, 4);
    SetDealNumber("1234567890123");
  }

  void Set(int number, int value) { table.SetParam(number, value); }
  // Consecutive parameters from `first`.
  void SetRun(int first, const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) Set(first + static_cast<int>(i), values[i]);
  }
  void SetDealNumber(const std::string& number) { table.Write(pos::DealNumber, number); }

  CardArray Array() { return BuildCardArray(table, view); }
  void Deal() {
    table.piles.Clear();
    DealGame(engine);
  }

  const PileString& Stock() const { return table.piles.StockList[StockIndex]; }
  const PileString& Waste() const { return table.piles.StockList[WasteIndex]; }
  const PileString& Column(int k) const {
    return table.piles.TableauList[static_cast<std::size_t>(k)];
  }
  const PileString& Foundation(int k) const {
    return table.piles.FoundationList[static_cast<std::size_t>(k)];
  }
  const PileString& Reserve(int k) const {
    return table.piles.ReserveList[static_cast<std::size_t>(k)];
  }

  // One digit per card of the pile: 1 face up, 0 face down, "-" for a free slot.
  std::string Faces(const PileString& pile) const {
    std::string faces;
    for (int i = 0; i < CardCount(pile); ++i) {
      const CardCode card = CardAt(pile, i);
      faces += card == EmptySlot ? '-' : (table.cardTable.IsFaceUp(card) ? '1' : '0');
    }
    return faces;
  }

  // How often each card lies on the table (free slots left out).
  std::map<CardCode, int> CardsOnTable() const {
    std::map<CardCode, int> seen;
    for (PileGroup group :
         {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
      for (const PileString& pile : table.piles.List(group)) {
        for (int i = 0; i < CardCount(pile); ++i) {
          if (CardAt(pile, i) != EmptySlot) ++seen[CardAt(pile, i)];
        }
      }
    }
    return seen;
  }
  // True when every card lies on the table once at most.
  bool NoCardTwice() const {
    const auto seen = CardsOnTable();
    return std::all_of(seen.begin(), seen.end(),
                       [](const auto& entry) { return entry.second == 1; });
  }
  int CardsDealt() const { return static_cast<int>(CardsOnTable().size()); }

  // The first deal number, counting up from 0, whose card array's front card passes the test.
  std::string DealNumberWhereFront(const std::function<bool(CardCode)>& test) {
    for (long long n = 0; n < 100000; ++n) {
      SetDealNumber(std::to_string(n));
      const CardArray cards = Array();
      if (!cards.empty() && test(cards.front())) return std::to_string(n);
    }
    ADD_FAILURE() << "no deal number found";
    return "0";
  }

  Table table;
  HeadlessTableView view;
  Engine engine{table, view};
};

inline std::vector<CardCode> Codes(const PileString& pile) {
  std::vector<CardCode> codes;
  for (int i = 0; i < CardCount(pile); ++i) codes.push_back(CardAt(pile, i));
  return codes;
}

}  // namespace quillon::test
