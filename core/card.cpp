#include "core/card.h"

#include "core/text.h"

namespace quillon {

namespace {
// Folds a code of decks 2..4 onto the first deck's 1..52.
int FoldToFirstDeck(CardCode code) {
  if (code > MaxDeckCards) code = MaxDeckCards;
  while (code > CardsPerDeck) code -= CardsPerDeck;
  return code;
}
}  // namespace

int CardRank(CardCode code) {
  if (code > LastJoker) return -1;
  if (code >= FirstJoker) return 100;
  if (code <= 0) return 0;
  return (FoldToFirstDeck(code) - 1) % 13 + 1;
}

int CardSuit(CardCode code) {
  if (code > MaxDeckCards) return -1;
  if (code <= 0) return 0;
  return (FoldToFirstDeck(code) - 1) / 13;
}

bool IsRedCard(CardCode code) {
  if (code <= 26) return true;
  return (code >= 53 && code <= 78) || (code >= 105 && code <= 130) || (code >= 157 && code <= 182);
}

bool IsFaceCard(CardCode code) {
  if (code < 1 || code > MaxDeckCards) return false;
  return CardRank(code) >= 11;
}

bool IsJoker(CardCode code) { return code >= FirstJoker && code <= LastJoker; }

std::string CardText(CardCode code) {
  // Deals and moves write codes all the time: the common three-digit case skips the general helper.
  if (code < 0 || code > 999) return ZeroFilled(code, 3);
  return {static_cast<char>('0' + code / 100), static_cast<char>('0' + code / 10 % 10),
          static_cast<char>('0' + code % 10)};
}

}  // namespace quillon
