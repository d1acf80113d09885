#include "tools/catalogue/deck_count.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "core/card.h"
#include "core/game_params.h"
#include "tools/catalogue/game_checks.h"

namespace quillon::catalogue {

namespace {

constexpr int kWholeDeck = 52;
constexpr int kFirstJoker = 209;
constexpr int kHighestCode = 212;
constexpr int kHighestPlainCount = 1000;
constexpr int kFirstRankPick = 1001;
constexpr int kLastRankPick = 1013;
constexpr int kFirstJokerPick = 1501;
constexpr int kLastJokerPick = 1504;
constexpr int kKing = 13;
constexpr int kMostJokers = 4;

// Deal types that lay out what is left of the deck themselves: no count to check.
constexpr int kDealTypesDealingTheRest[] = {2, 4, 5, 6, 13, 17, 18, 22};
// Deal types that shrink the deck before the piles are dealt.
constexpr int kReducingDealTypes[] = {9, 11, 12, 14, 16, 21};

// The two-deck codes deal type 12 keeps for three columns, then for four, then for more.
constexpr int kDealType12Three[] = {1, 5, 15, 19, 29, 43, 53, 57, 67, 71, 81, 95};
constexpr int kDealType12Four[] = {9, 23, 33, 37, 47, 51, 61, 75, 85, 89, 99, 103};
constexpr int kDealType12More[] = {2, 10, 16, 24, 30, 38, 44, 52, 54, 62, 68, 76, 82, 90, 96, 104};

// Foundation starts that put no card on the foundation.
constexpr int kStartsWithoutCard[] = {0, 92, 96, 97, 98};
// Foundation starts that take a card the deal number chooses.
constexpr int kStartsWithDrawnCard[] = {20, 21, 22, 91};

template <std::size_t N>
bool Contains(const int (&list)[N], int value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// True for the cards above `rank` up to the king; jokers are no courts.
bool IsCourtAbove(int code, int rank) {
  const int cardRank = CardRank(code);
  return cardRank > rank && cardRank <= kKing;
}

// The deck while the deal is followed: known cards for whole decks, only a count otherwise.
class Deck {
 public:
  Deck(int cards, int jokers) : identified_(cards >= kWholeDeck) {
    jokers = std::clamp(jokers, 0, kMostJokers);
    if (!identified_) unknown_ = cards + jokers;
    for (int code = 1; identified_ && code <= cards; ++code) present_[code] = true;
    for (int i = 0; identified_ && i < jokers; ++i) present_[kFirstJoker + i] = true;
  }

  int Count() const {
    return identified_ ? static_cast<int>(std::count(present_.begin(), present_.end(), true))
                       : unknown_;
  }

  void Keep(const std::function<bool(int)>& kept) {
    for (int code = 1; code <= kHighestCode; ++code) present_[code] = present_[code] && kept(code);
  }

  // From here on only the number of cards is known.
  void ForgetCards(int count) {
    identified_ = false;
    unknown_ = count;
  }

  bool HasRank(int rank) const { return FirstOfRank(rank) > 0; }

  // The ranks 1..13 with their number of copies; jokers are not counted.
  std::array<int, kKing + 1> RankCounts() const {
    std::array<int, kKing + 1> counts{};
    for (int code = 1; code < kFirstJoker; ++code) {
      if (present_[code]) ++counts[static_cast<std::size_t>(CardRank(code))];
    }
    return counts;
  }

  bool HasJokers() const {
    return std::any_of(present_.begin() + kFirstJoker, present_.end(), [](bool p) { return p; });
  }

  // False when the deck is known not to hold the card.
  bool Take(int code) {
    if (!identified_) return TakeUnknown();
    if (code < 1 || code > kHighestCode || !present_[code]) return false;
    present_[code] = false;
    return true;
  }

  bool TakeRank(int rank) { return identified_ ? Take(FirstOfRank(rank)) : TakeUnknown(); }

  bool Identified() const { return identified_; }

 private:
  int FirstOfRank(int rank) const {
    for (int code = 1; code <= kHighestCode; ++code) {
      if (present_[code] && CardRank(code) == rank) return code;
    }
    return 0;
  }
  bool TakeUnknown() {
    if (unknown_ <= 0) return false;
    --unknown_;
    return true;
  }

  std::array<bool, kHighestCode + 1> present_{};
  bool identified_;
  int unknown_ = 0;
};

class DeckCount {
 public:
  DeckCount(const GameDefinition& game, Diagnostics& diagnostics)
      : game_(game),
        diagnostics_(diagnostics),
        deck_(game.Param(gp::Cards), game.Param(gp::JokersUsed) == 1 ? game.Param(gp::Jokers) : 0) {
  }

  void Run() {
    const int dealType = game_.Param(gp::DealType);
    // The deal itself lays out whatever the piles leave.
    if (Contains(kDealTypesDealingTheRest, dealType)) return;
    // Which cards a short deck holds depends on the deal number, so its reductions are unknown.
    const bool reduced =
        game_.Param(gp::StrippedDeck) != 0 || Contains(kReducingDealTypes, dealType);
    if (!deck_.Identified() && reduced) return;
    ReduceDeck(dealType);
    deckSize_ = deck_.Count();
    StartFoundations();
    if (!PrepareFoundations(dealType)) return;
    DealPiles();
    SettleBaseMode();
    if (game_.Param(gp::FirstCardToFoundation) == 1) Drawn("foundations", 1);
    Report();
  }

 private:
  int Columns() const { return std::clamp(game_.Param(gp::TableauColumns), 0, 40); }
  int Foundations() const { return std::clamp(game_.Param(gp::Foundations), 0, 16); }

  void ReduceDeck(int dealType) {
    const int stripped = game_.Param(gp::StrippedDeck);
    if (stripped == 1 || stripped == 2) {
      deck_.Keep([stripped](int code) {
        const int rank = CardRank(code);
        return !(rank >= 2 && rank <= 6) && !(stripped == 2 && rank == kKing);
      });
    }
    const int columns = Columns();
    switch (dealType) {
      case 9:
        deck_.Keep([columns](int code) {
          return columns > 13 ? code <= 13 || (code >= 27 && code <= columns + 13)
                              : code <= columns;
        });
        break;
      case 11: deck_.ForgetCards(RanksPresent(1, std::min(columns, kKing))); break;
      case 12:
        deck_.Keep([columns](int code) {
          return Contains(kDealType12Three, code) ||
                 (columns != 3 && Contains(kDealType12Four, code)) ||
                 (columns != 3 && columns != 4 && Contains(kDealType12More, code));
        });
        break;
      case 14: deck_.ForgetCards(RanksPresent(1, 9)); break;
      case 16: deck_.Keep([](int code) { return !IsCourtAbove(code, 11); }); break;
      default: break;
    }
  }

  int RanksPresent(int low, int high) const {
    int count = 0;
    for (int rank = low; rank <= high; ++rank) count += deck_.HasRank(rank) ? 1 : 0;
    return count;
  }

  void StartFoundations() {
    for (int k = 0; k < Foundations(); ++k) {
      const int start = game_.Param(gp::FoundationStart + k);
      if (Contains(kStartsWithoutCard, start)) continue;
      if (Contains(kStartsWithDrawnCard, start)) {
        Drawn("foundations", 1);
        drawnUnknownCard_ = true;
      } else if (start >= 51 && start <= 63) {
        if (deck_.TakeRank(start - 50)) Drawn("foundations", 1);
      } else {
        TakeNamedCard(StartCard(start, k), gp::FoundationStart + k, "foundations");
      }
    }
  }

  static int StartCard(int start, int k) {
    if (start == 93 || start == 94) return 13 * k + 1;
    if (start == 95) return k <= 3 ? 13 * (k + 1) : 13 * k - 51;
    if (start > 99) return start - 100;
    return 13 * k + start;
  }

  // The deal places a named card whether or not the deck holds it, which would double a card.
  void TakeNamedCard(int code, int parameter, const char* where) {
    if (deck_.Take(code)) {
      Drawn(where, 1);
      return;
    }
    diagnostics_.Add(game_.Origin(parameter),
                     ParameterLabel(parameter) + " places card " + std::to_string(code) +
                         ", which the deck does not hold (or which is already placed)");
  }

  // False when the count cannot be known from here on.
  bool PrepareFoundations(int dealType) {
    if (game_.Param(gp::FoundationStart) == 97) {
      for (int rank = 2; rank <= 9; ++rank) {
        if (deck_.TakeRank(rank)) Drawn("foundations", 1);
      }
    }
    if (dealType == 21) {
      const int before = deck_.Count();
      deck_.Keep([](int code) { return !IsCourtAbove(code, 10); });
      deckSize_ -= before - deck_.Count();
    }
    if (game_.Param(gp::BaseMode) == 5 && !TakeBaseRankCopies()) return false;
    const int secondWasteCard = game_.Param(gp::SecondWasteCard);
    const int code = secondWasteCard > 100 ? secondWasteCard - 100 : secondWasteCard;
    if (secondWasteCard != 0 && code > 0)
      TakeNamedCard(code, gp::SecondWasteCard, "second-waste card");
    return true;
  }

  // Base mode 5 moves every copy of the front card's rank; that many is known only when every
  // rank has as many copies and no card the deal number chooses has been taken before.
  bool TakeBaseRankCopies() {
    if (!deck_.Identified() || deck_.HasJokers() || drawnUnknownCard_) return false;
    const auto counts = deck_.RankCounts();
    const int copies = counts[1];
    if (!std::all_of(counts.begin() + 1, counts.end(), [copies](int c) { return c == copies; }))
      return false;
    Drawn("foundations", copies);
    return true;
  }

  void DealPiles() {
    const int columns = Columns();
    for (int k = 0; k < columns; ++k) {
      if (game_.Param(gp::DealTableau + k) > kHighestPlainCount)
        DealCount(game_.Param(gp::DealTableau + k), "columns");
    }
    DealCount(game_.Param(gp::DealStock), "stock");
    DealCount(game_.Param(gp::DealWaste), "waste");
    for (int k = 0; k < columns; ++k) {
      if (game_.Param(gp::DealTableau + k) <= kHighestPlainCount)
        DealCount(game_.Param(gp::DealTableau + k), "columns");
    }
    DealCount(game_.Param(gp::DealSecondWaste), "second waste");
    for (int l = 0; l < std::clamp(game_.Param(gp::Reserves), 0, 12); ++l) {
      DealCount(game_.Param(gp::DealReserve + l), "reserves");
    }
  }

  // A count above 1000 picks one card: a rank, or a joker (which the deal adds when it is missing).
  void DealCount(int count, const char* where) {
    if (count >= 0 && count <= kHighestPlainCount) {
      Drawn(where, count);
    } else if (count >= kFirstRankPick && count <= kLastRankPick) {
      if (deck_.TakeRank(count - 1000)) Drawn(where, 1);
    } else if (count >= kFirstJokerPick && count <= kLastJokerPick) {
      if (deck_.Take(kFirstJoker + count - kFirstJokerPick)) Drawn(where, 1);
    }
  }

  void SettleBaseMode() {
    switch (game_.Param(gp::BaseMode)) {
      case 1:
      case 4:
      case 6:
      case 7:
      case 8: Drawn("foundations", 1); break;
      case 2: Drawn("foundations", Foundations()); break;
      default: break;
    }
  }

  void Drawn(const std::string& where, int count) {
    if (count == 0) return;
    drawnSoFar_ += count;
    const auto part =
        std::find_if(parts_.begin(), parts_.end(), [&](const auto& p) { return p.first == where; });
    if (part == parts_.end()) {
      parts_.emplace_back(where, count);
    } else {
      part->second += count;
    }
  }

  void Report() {
    if (drawnSoFar_ == deckSize_) return;
    std::string breakdown;
    for (const auto& [where, count] : parts_) {
      breakdown += (breakdown.empty() ? "" : ", ") + where + " " + std::to_string(count);
    }
    diagnostics_.Add(game_.Anchor(), "the deal hands out " + std::to_string(drawnSoFar_) +
                                         " cards, but the deck has " + std::to_string(deckSize_) +
                                         (breakdown.empty() ? "" : " (" + breakdown + ")"));
  }

  const GameDefinition& game_;
  Diagnostics& diagnostics_;
  Deck deck_;
  int deckSize_ = 0;
  int drawnSoFar_ = 0;
  bool drawnUnknownCard_ = false;
  std::vector<std::pair<std::string, int>> parts_;
};

}  // namespace

bool IsSupportedDeckSize(int cards) {
  return (cards >= 1 && cards <= kWholeDeck) || cards == 104 || cards == 156 || cards == 208;
}

void CheckDeckCount(const GameDefinition& game, Diagnostics& diagnostics) {
  if (!IsSupportedDeckSize(game.Param(gp::Cards))) return;
  DeckCount(game, diagnostics).Run();
}

}  // namespace quillon::catalogue
