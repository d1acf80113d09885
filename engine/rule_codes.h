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
inline constexpr int EmptyWhenStockEmpty = 7;  // the player fills it only when it and the stock are empty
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

// Run-carrying rules of the tableau (parameter 14); values from 0 up are a plain limit.
namespace run_rule {
inline constexpr int NoLimit = -1;
inline constexpr int FreeCellsAndSpaces = -5;    // cells + 1, more with empty columns
inline constexpr int FreeCellsAndSpacesB = -6;
inline constexpr int KingOrSingle = -12;
inline constexpr int SingleOrWholeColumn = -13;
inline constexpr int Grid = -15;
inline constexpr int FirstOrLastOrGaps = -16;
inline constexpr int SingleOrDraw = -17;
}  // namespace run_rule

// Run-order checks for carried runs (parameter 2).
namespace run_order {
inline constexpr int None = 0;
inline constexpr int ByColumnRule = 1;
inline constexpr int InSuit = 10;
inline constexpr int SameColour = 11;
inline constexpr int SingleOrThirdPass = 12;
}  // namespace run_order

// Reserve rules (parameters 335..346).
namespace reserve_rule {
inline constexpr int Nothing = 4;
inline constexpr int KingsWhileFirstShort = 8;
inline constexpr int FaceCard = 9;
inline constexpr int Anything = 12;
inline constexpr int SingleWhileFirstShort = 13;
inline constexpr int NotFromTableau = 81;
inline constexpr int FromWaste = 85;
inline constexpr int Jack = 88;
inline constexpr int Queen = 89;
inline constexpr int King = 90;
inline constexpr int OpenEnd = 103;
inline constexpr int Aces = 107;
inline constexpr int QueenOfFoundationSuit = 119;
inline constexpr int UpInSuit = 145;
}  // namespace reserve_rule

// Foundation rule codes the drop looks at before the building rule.
namespace foundation_rule {
inline constexpr int QueenOnEmpty = 10;
inline constexpr int WholeDeck = 20;
inline constexpr int NoAceBelowTableauTop = 22;
inline constexpr int Uncapped = 29;
}  // namespace foundation_rule

// Tableau rule codes the drop looks at besides the building rule.
namespace tableau_rule {
inline constexpr int SingleOnCards = 34;
inline constexpr int BuildWhenStockEmpty = 129;  // column 1's code switches the drop message on
}  // namespace tableau_rule

inline constexpr int Ace = 1;
inline constexpr int Two = 2;
inline constexpr int Jack = 11;
inline constexpr int Queen = 12;
inline constexpr int King = 13;
inline constexpr int RanksPerSuit = 13;
inline constexpr int JokerBaseRank = -2;  // the base rank a joker settles

}  // namespace quillon
