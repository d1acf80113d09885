#pragma once
// The codes of the deal's parameters: deal types, base modes, foundation starts and the
// special games whose deal has a step of its own.
namespace quillon {

namespace deal_type {
inline constexpr int KingsToStockBottom = 1;
inline constexpr int KingsOpenColumns = 2;
inline constexpr int DistinctRanksPerColumn = 3;
inline constexpr int QueensOpenColumns = 4;
inline constexpr int ColumnOfRankLessTwo = 5;
inline constexpr int ColumnOfRankLessOne = 6;
inline constexpr int BottomCardsToFoundations = 7;
inline constexpr int AcesBecomeGaps = 8;
inline constexpr int LowCardsOneColumnEmpty = 9;
inline constexpr int RandomColumnEmpty = 10;
inline constexpr int OneCardPerRank = 11;
inline constexpr int FixedTwoDeckSet = 12;
inline constexpr int FoundationsFromFront = 13;
inline constexpr int NinesOfFrontSuit = 14;
inline constexpr int KingsBecomeGaps = 15;
inline constexpr int NoQueensOrKings = 16;
inline constexpr int ThirteenPlaces = 17;
inline constexpr int FourRankSums = 18;
inline constexpr int PresetFoundations = 21;
inline constexpr int TwelveWithGap = 22;
}  // namespace deal_type

namespace base_mode {
inline constexpr int AllFromFirst = 1;
inline constexpr int EachFoundation = 2;
inline constexpr int ReserveBottomPlusOne = 3;
inline constexpr int TwoGroups = 4;
inline constexpr int AllOfFrontRank = 5;
inline constexpr int Descending = 6;
inline constexpr int ByRank = 7;
inline constexpr int AroundFifth = 8;
}  // namespace base_mode

namespace foundation_start {
inline constexpr int None = 0;
inline constexpr int FrontCard = 20;
inline constexpr int NewSuit = 21;
inline constexpr int NewRankNoKing = 22;
inline constexpr int FirstOfRank = 50;  // 51..63: the first card of rank c - 50
inline constexpr int LastOfRank = 63;
inline constexpr int FrontPlusSuits = 91;
inline constexpr int BaseOfFirst = 92;
inline constexpr int AcesOut = 93;
inline constexpr int AcesOutOwnColumn = 94;
inline constexpr int KingsAndAcesOut = 95;
inline constexpr int TableauAcesReplaced = 96;
inline constexpr int TwoToNine = 97;
inline constexpr int ReserveAcesReplaced = 98;
inline constexpr int ChosenCode = 99;  // above: the card with code c - 100
}  // namespace foundation_start

}  // namespace quillon
