#pragma once
// What the steps of a deal share: the engine, the building rules, and the card array that the
// deal takes its cards from, front first.
#include <algorithm>
#include <deque>

#include "deal/card_array.h"
#include "engine/building_rules.h"

namespace quillon {

// The cards still to be dealt; taking from the front is the common step.
using CardQueue = std::deque<CardCode>;

struct DealContext {
  DealContext(Engine& context, const CardArray& array)
      : engine(context), rules(context), cards(array.begin(), array.end()) {}

  Table& table() { return engine.table; }
  int Param(int number) const { return engine.table.Param(number); }
  int Foundations() const { return std::clamp(Param(gp::Foundations), 0, MaxFoundations); }
  int Columns() const { return std::clamp(Param(gp::TableauColumns), 0, MaxTableauColumns); }
  int Reserves() const { return std::clamp(Param(gp::Reserves), 0, MaxReserves); }

  PileString& Foundation(int i) {
    return engine.table.piles.FoundationList[static_cast<std::size_t>(i)];
  }
  PileString& Column(int i) { return engine.table.piles.TableauList[static_cast<std::size_t>(i)]; }
  PileString& Reserve(int i) { return engine.table.piles.ReserveList[static_cast<std::size_t>(i)]; }
  PileString& StockPile(int i) { return engine.table.piles.StockList[static_cast<std::size_t>(i)]; }

  // The front card, removed from the array; EmptySlot when the array is empty.
  CardCode TakeFront();
  // Removes the first entry equal to the card; false when the array does not hold it.
  bool TakeCard(CardCode card);
  // The first entry, in array order, that is a card and satisfies the test; EmptySlot if none.
  template <typename Test>
  CardCode FirstCard(Test test) const {
    const auto found = std::find_if(cards.begin(), cards.end(),
                                    [&](CardCode code) { return code != EmptySlot && test(code); });
    return found == cards.end() ? EmptySlot : *found;
  }
  // Appends the card face up to foundation `i`.
  void ToFoundation(int i, CardCode card);
  // Takes the card out of the array onto foundation `i`, face up; false when it is not there.
  bool TakeToFoundation(int i, CardCode card);
  void SetBaseRank(int foundation, int rank);
  int BaseRank(int foundation) const { return Param(gp::FoundationBaseRank + foundation); }

  Engine& engine;
  BuildingRules rules;
  CardQueue cards;
};

// The base rank a card settles: its rank, or -2 for a joker.
int BaseRankOf(CardCode card);

}  // namespace quillon
