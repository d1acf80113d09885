// The rules that look at several foundations at once: balanced groups, distinct suits and
// alternating colours.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/building_rules.h"
#include "engine/codes/base_code.h"
#include "engine/codes/code_of.h"
#include "engine/ranks.h"

namespace quillon {

namespace {
constexpr int SuitCount = 4;
constexpr char Red = 'R';
constexpr char Black = 'B';
constexpr char NotStarted = 0;

char Colour(CardCode card) { return IsRedCard(card) ? Red : Black; }
char Opposite(char colour) { return colour == Red ? Black : Red; }

// The rank that must start a foundation of the group; 0 sets no rank condition.
int GroupStartRank(int letter) {
  switch (static_cast<BaseCode>(letter)) {
    case BaseCode::AceOfGroup:
    case BaseCode::AceOfDistinctGroup: return Ace;
    case BaseCode::KingOfDistinctGroup: return King;
    case BaseCode::TwoOfDistinctGroup: return Two;
    default: return 0;
  }
}

bool GroupNeedsDistinctSuits(int letter) {
  return letter == CodeValue(BaseCode::KingOfDistinctGroup) ||
         letter == CodeValue(BaseCode::AceOfDistinctGroup) ||
         letter == CodeValue(BaseCode::TwoOfDistinctGroup);
}

// Colour and suit counts of a group's first cards.
struct GroupTally {
  int perColourLimit;
  bool distinctSuits;
  int red = 0;
  int black = 0;
  std::array<int, SuitCount> suits{};

  void AddColour(CardCode card) { ++(IsRedCard(card) ? red : black); }
  void AddSuit(int suit) { ++suits[static_cast<std::size_t>(suit)]; }
  bool Balanced() const {
    if (red > perColourLimit || black > perColourLimit) return false;
    return !distinctSuits || std::all_of(suits.begin(), suits.end(), [](int n) { return n <= 1; });
  }
};
}  // namespace

bool BuildingRules::FoundationGroupRule(int letter, CardCode card) const {
  const int startRank = GroupStartRank(letter);
  if (startRank != 0 && CardRank(card) != startRank) return false;
  const Table& table = engine_.table;
  std::vector<CardCode> firstCards;
  int groupSize = 0;
  for (int i = 0; i < FoundationCount(); ++i) {
    if (table.Param(gp::FoundationBaseRank + i) != letter) continue;
    ++groupSize;
    const CardCode first = CardAt(table.piles.FoundationList[i], 0);
    if (!IsNoCard(first)) firstCards.push_back(first);
  }
  // A group with no foundation sets no colour limit; an odd group may hold one colour more.
  const int limit = groupSize == 0 ? CardCodeCount : (groupSize + 1) / 2;
  GroupTally tally{limit, GroupNeedsDistinctSuits(letter)};
  tally.AddColour(card);
  if (tally.distinctSuits && CardSuit(card) >= 0) tally.AddSuit(CardSuit(card));
  for (CardCode first : firstCards) {
    tally.AddColour(first);
    if (tally.distinctSuits) {
      if (CardSuit(first) < 0) {
        engine_.view.InfoMessage("Error suit - 1");
      } else {
        tally.AddSuit(CardSuit(first));
      }
    }
    if (!tally.Balanced()) return false;
  }
  return tally.Balanced();
}

bool BuildingRules::FoundationSuitsDistinct(int a, int b, int c, int d, int target,
                                            CardCode card) const {
  std::array<int, SuitCount> seen{};
  for (int foundation : {a, b, c, d}) {
    if (foundation < 0 || foundation >= MaxFoundations) continue;
    const CardCode top =
        foundation == target ? card : TopCode(engine_.table.piles.FoundationList[foundation]);
    const int suit = CardSuit(top);
    if (IsNoCard(top) || suit < 0) continue;
    if (++seen[static_cast<std::size_t>(suit)] > 1) return false;
  }
  return true;
}

bool BuildingRules::FoundationColoursAlternate(CardCode card, int target) const {
  if (target < 0 || target >= MaxFoundations) return false;
  const int count = std::max(FoundationCount(), target + 1);
  std::vector<char> colours(static_cast<std::size_t>(count), NotStarted);
  std::vector<int> started;
  for (int i = 0; i < count; ++i) {
    const CardCode first = CardAt(engine_.table.piles.FoundationList[i], 0);
    if (IsNoCard(first)) continue;
    colours[static_cast<std::size_t>(i)] = Colour(first);
    started.push_back(i);
  }
  if (started.empty()) return true;
  auto at = [&](int i) -> char& { return colours[static_cast<std::size_t>(i)]; };
  for (int s : started) {
    for (int i = s + 1; i < count && at(i) == NotStarted; ++i) at(i) = Opposite(at(i - 1));
    for (int i = s - 1; i >= 0 && at(i) == NotStarted; --i) at(i) = Opposite(at(i + 1));
  }
  return at(target) == Colour(card);
}

}  // namespace quillon
