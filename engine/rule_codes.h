#pragma once
// Codes of the per-pile rule parameters: build direction, suit relation and what may start
// an empty pile.
namespace quillon {

namespace direction {
inline constexpr int Down = 0;
inline constexpr int Up = 1;
inline constexpr int UpOrDown = 2;
}  // namespace direction

namespace rule {
inline constexpr int InSuit = 0;           // IS
inline constexpr int SameColour = 1;       // BC
inline constexpr int AnySuit = 2;          // RS
inline constexpr int AlternateColour = 3;  // AC
inline constexpr int NoBuilding = 4;       // the pile only gives cards
inline constexpr int Closed = 5;           // refuses every card, like NoBuilding
inline constexpr int EmptyOnly = 6;        // refuses every card on a non-empty pile
inline constexpr int AnySuitAlias = 8;
inline constexpr int InSuitNoQueenOnKingOrJack = 11;
inline constexpr int ClosedA = 113;
inline constexpr int ClosedB = 138;
inline constexpr int ClosedC = 139;
}  // namespace rule

// What may start an empty pile, besides a plain rank 1..13.
namespace base {
inline constexpr int AnyCard = -1;
inline constexpr int AceOfGroup = 81;           // Q
inline constexpr int NothingR = 82;             // R
inline constexpr int NothingS = 83;             // S
inline constexpr int KingOfDistinctGroup = 84;  // T
inline constexpr int AceOfDistinctGroup = 85;   // U
inline constexpr int SingleCard = 86;           // V
inline constexpr int FromStockOrWaste = 87;     // W
inline constexpr int NotFromTableau = 88;       // X
inline constexpr int TwoOfDistinctGroup = 90;   // Z
inline constexpr int BelowFirstBase = 91;       // settled at the deal
inline constexpr int RankOfStartedFoundations = 92;
inline constexpr int RankOfStartedOrReserve = 93;
inline constexpr int ReserveThenWaste = 96;
}  // namespace base

inline constexpr int Ace = 1;
inline constexpr int Two = 2;
inline constexpr int Jack = 11;
inline constexpr int Queen = 12;
inline constexpr int King = 13;
inline constexpr int RanksPerSuit = 13;
inline constexpr int JokerBaseRank = -2;  // the base rank a joker settles

}  // namespace quillon
