#pragma once
// Card codes: 1..208 are the cards of up to four decks, 209..212 the jokers, 0 no card.
#include <string>

namespace quillon {

using CardCode = int;

inline constexpr CardCode EmptySlot = 0;  // written "000": a place in a pile that holds no card
inline constexpr CardCode FirstJoker = 209;
inline constexpr CardCode LastJoker = 212;
inline constexpr int CardsPerDeck = 52;
inline constexpr int MaxDeckCards = 208;   // four decks without jokers
inline constexpr int CardCodeCount = 212;  // every code that names a physical card

// 1 ace .. 13 king; 100 for a joker; 0 for code 0; -1 above 212.
int CardRank(CardCode code);
// 0 hearts, 1 diamonds, 2 clubs, 3 spades; -1 for jokers and codes above 208.
int CardSuit(CardCode code);
bool IsRedCard(CardCode code);
bool IsFaceCard(CardCode code);
bool IsJoker(CardCode code);

// The three-digit text of a code ("001".."212", "000" for an empty slot).
std::string CardText(CardCode code);

}  // namespace quillon
