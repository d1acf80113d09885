#include "deal/card_array.h"

#include <algorithm>
#include <numeric>

#include "deal/deal_number.h"
#include "deal/shuffle_tables.h"

namespace quillon {

namespace {
constexpr int JokerCodeBase = FirstJoker - 1;
constexpr int MaxPlacedJokers = 4;
constexpr int RanksPerSuit = 13;
constexpr int SuitsPerDeck = 4;
constexpr int Rounds = 13;           // one rank per round
constexpr int RemovedDigits = 4;     // digits Dk..Dk+3 left out of a round's suit-order number
constexpr int LastFullRound = 10;    // later rounds take a fixed run of digits instead
constexpr int StrippedLowRanks = 1;  // ranks 2..6 removed
constexpr int StrippedLowAndKings = 2;

// Digit Dk of the deal number, k from 1.
int Digit(const std::string& digits, int k) {
  return digits[static_cast<std::size_t>(k - 1)] - '0';
}

int NumberOf(std::string_view text) {
  return std::accumulate(text.begin(), text.end(), 0,
                         [](int n, char c) { return n * 10 + (c - '0'); });
}

// How many suit-copies of each rank the game's card count asks for; 0 when it is unknown.
int SuitCopiesFor(int cards) {
  if (cards <= CardsPerDeck) return SuitsPerDeck;
  if (cards % CardsPerDeck != 0 || cards > MaxDeckCards) return 0;
  return cards / CardsPerDeck * SuitsPerDeck;
}

bool JokersInUse(const Table& table) { return table.Param(gp::JokersUsed) == 1; }

int PlacedJokers(const Table& table) {
  return JokersInUse(table) ? std::clamp(table.Param(gp::Jokers), 0, MaxPlacedJokers) : 0;
}

// Past the end the walk wraps round; before the front it stops at the front.
int StepWithin(int index, int size) {
  if (index >= size) return index % size;
  return std::max(index, 0);
}

// Round k's suit-order row: the nine digits left without Dk..Dk+3, modulo 13.
int SuitOrderRow(const std::string& digits, int k) {
  const std::string_view all(digits);
  const auto start = static_cast<std::size_t>(k - 1);
  if (k <= LastFullRound) {
    const std::string nine =
        std::string(all.substr(0, start)) + std::string(all.substr(start + RemovedDigits));
    return NumberOf(nine) % RanksPerSuit;
  }
  // Rounds 11, 12, 13 take characters 3..11, 4..12 and 5..13.
  const auto from = static_cast<std::size_t>(k - LastFullRound + 1);
  return NumberOf(all.substr(from, DealNumberLength - RemovedDigits)) % RanksPerSuit;
}

class Shuffle {
 public:
  Shuffle(const std::string& digits, int size, int suitCopies)
      : digits_(digits),
        cards_(static_cast<std::size_t>(size), EmptySlot),
        suitCopies_(suitCopies) {
    // Y = the three-digit number D2 D6 D12.
    y_ = NumberOf(std::string{digits[1], digits[5], digits[11]});
  }

  void PlaceJokers(int jokers) {
    const auto& steps = OffsetTable[static_cast<std::size_t>(Digit(digits_, 1))];
    int at = y_;
    for (int i = 1; i <= jokers; ++i) {
      at = StepWithin(at + steps[static_cast<std::size_t>(i - 1)], Size());
      const int slot = FindFreeSlot(cards_, at, true);
      if (slot >= 0) cards_[static_cast<std::size_t>(slot)] = JokerCodeBase + i;
    }
  }

  void DealRounds() {
    for (int k = 1; k <= Rounds; ++k) DealRound(k);
  }

  CardArray Take() { return std::move(cards_); }

 private:
  int Size() const { return static_cast<int>(cards_.size()); }

  // The round's rank, drawn from the pool by the digits under the three pointers.
  int DrawRank(bool forward) {
    const int picked = 100 * Digit(digits_, p1_) + 10 * Digit(digits_, p2_) + Digit(digits_, p3_);
    int q = picked % RanksPerSuit;
    const int last = static_cast<int>(pool_.size()) - 1;
    if (q > last) q = forward ? last : 0;
    const int rank = pool_[static_cast<std::size_t>(q)];
    pool_.erase(pool_.begin() + q);
    for (int* p : {&p1_, &p2_, &p3_}) *p = *p % DealNumberLength + 1;
    return rank;
  }

  void DealRound(int k) {
    const int d = Digit(digits_, k);
    const bool forward = d == 0;
    const auto& suits = SuitOrderTable[static_cast<std::size_t>(SuitOrderRow(digits_, k))];
    const auto& steps = OffsetTable[static_cast<std::size_t>(d)];
    const int rank = DrawRank(forward);
    y_ -= d;
    for (int j = 1; j <= suitCopies_; ++j) {
      const auto entry = static_cast<std::size_t>(j - 1);
      y_ = StepWithin(y_ + steps[entry], Size());
      const CardCode code =
          (suits[entry] - 1) * RanksPerSuit + rank + CardsPerDeck * ((j - 1) / SuitsPerDeck);
      if (cards_[static_cast<std::size_t>(y_)] != EmptySlot) y_ = FindFreeSlot(cards_, y_, forward);
      // A card for which no free slot is left is dropped.
      if (y_ >= 0) cards_[static_cast<std::size_t>(y_)] = code;
    }
  }

  const std::string& digits_;
  CardArray cards_;
  int suitCopies_;
  int y_ = 0;
  int p1_ = 1;
  int p2_ = 7;
  int p3_ = 13;
  std::vector<int> pool_{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
};

void StripDeck(CardArray& cards, int stripped) {
  if (stripped != StrippedLowRanks && stripped != StrippedLowAndKings) return;
  std::erase_if(cards, [stripped](CardCode code) {
    const int rank = CardRank(code);
    return (rank >= 2 && rank <= 6) || (stripped == StrippedLowAndKings && rank == RanksPerSuit);
  });
}
}  // namespace

int FindFreeSlot(const CardArray& cards, int start, bool forward) {
  const int size = static_cast<int>(cards.size());
  auto isFree = [&](int i) { return cards[static_cast<std::size_t>(i)] == EmptySlot; };
  if (forward) {
    for (int i = std::max(start, 0); i < size; ++i) {
      if (isFree(i)) return i;
    }
  } else {
    for (int i = std::min(start, size - 1); i >= 0; --i) {
      if (isFree(i)) return i;
    }
  }
  for (int i = 0; i < size; ++i) {
    if (isFree(i)) return i;
  }
  return -1;
}

CardArray BuildCardArray(const Table& table, MessageSink& messages) {
  const int deckCards = std::max(table.Param(gp::Cards), 0);
  const int jokers = PlacedJokers(table);
  const int size = deckCards + jokers;
  const int suitCopies = SuitCopiesFor(deckCards);
  if (suitCopies == 0) messages.InfoMessage(CardArrayErrorMessage);
  if (size == 0) return {};
  const std::string digits = DealDigits(table);
  Shuffle shuffle(digits, size, suitCopies);
  shuffle.PlaceJokers(jokers);
  shuffle.DealRounds();
  CardArray cards = shuffle.Take();
  StripDeck(cards, table.Param(gp::StrippedDeck));
  return cards;
}

std::string CardArrayText(const CardArray& cards) {
  std::string text;
  text.reserve(cards.size() * 3);
  for (CardCode code : cards) text += CardText(code);
  return text;
}

}  // namespace quillon
