#pragma once
// The current game's parameters, by number, and the names of the numbers the program uses.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace quillon {

inline constexpr int GameParamCount = 504;
using GameParams = std::array<std::int16_t, GameParamCount>;

// Parameter numbers. Per-pile parameters name the first entry (foundation, column or reserve 0).
namespace gp {
inline constexpr int BaseMode = 1;
inline constexpr int RunOrder = 2;
inline constexpr int TableauSpreading = 3;
inline constexpr int FoundationSpreading = 4;
inline constexpr int ReserveSpreading = 5;
inline constexpr int ReserveSpreadingSwitch = 6;
inline constexpr int StockFaceDown = 7;  // 0: the cards dealt to the stock are face up
inline constexpr int WasteNoAutoplay = 8;
inline constexpr int StockDrawing = 9;
inline constexpr int StockPicture = 10;
inline constexpr int StockTurnsToWaste = 11;
inline constexpr int FirstCardToFoundation = 13;
inline constexpr int RunCarrying = 14;
inline constexpr int ReserveLifting = 15;
inline constexpr int StockPasses = 16;  // -1 unlimited, 0 no redeal, n: n - 1 redeals
inline constexpr int RedealKind = 17;
inline constexpr int StockClickTarget = 18;
inline constexpr int FoundationLifting = 19;
inline constexpr int AutoplayAvailable = 20;
inline constexpr int AutoplayFoundations = 22;
inline constexpr int NoBookmarks = 23;
inline constexpr int StockTurnCount = 24;
inline constexpr int SpaceFilling = 25;
inline constexpr int FoundationsFillByColumn = 26;
inline constexpr int NoRefillColumns = 27;
inline constexpr int NoRefillReserves = 28;
inline constexpr int GridColumns = 30;
inline constexpr int FoundationCapacity = 34;
inline constexpr int ColumnCapacity = 35;
inline constexpr int DealType = 36;
inline constexpr int StockGate = 37;
inline constexpr int InputSwitch = 39;
inline constexpr int WidthClass = 40;
inline constexpr int DrawingSwitch = 41;
inline constexpr int MoveGroupingA = 42;
inline constexpr int MoveGroupingB = 43;
inline constexpr int AutoFaceUp = 44;
inline constexpr int SpecialTableDrawing = 45;
inline constexpr int JokersUsed = 46;
inline constexpr int TutorCommands = 47;
inline constexpr int ScoringSwitch = 48;
inline constexpr int StrippedDeck = 49;
inline constexpr int CardSetSwitch = 50;
inline constexpr int FoundationGroup = 51;
inline constexpr int EndSwitch = 52;
inline constexpr int WonFoundationCards = 53;
inline constexpr int SpecialGame = 54;
inline constexpr int FoundationBaseRank = 55;   // 55..70
inline constexpr int FoundationDirection = 71;  // 71..86
inline constexpr int FoundationRule = 87;       // 87..102
inline constexpr int FoundationStart = 103;     // 103..118
inline constexpr int TableauBaseRank = 135;     // 135..174
inline constexpr int TableauDirection = 175;    // 175..214
inline constexpr int TableauRule = 215;         // 215..254
inline constexpr int TableauWrapMode = 255;     // 255..294
inline constexpr int TableauStockDeal = 295;    // 295..334
inline constexpr int ReserveRule = 335;         // 335..346 (335 is also a drawing switch)
inline constexpr int ReserveStockDeal = 347;    // 347..358
inline constexpr int SecondWasteCard = 359;
inline constexpr int WasteAutoplayA = 360;
inline constexpr int WasteAutoplayB = 361;
inline constexpr int StockLayoutStyle = 362;
inline constexpr int StockLayoutRow = 363;
inline constexpr int FoundationLayoutStyle = 364;
inline constexpr int FoundationLayoutRow = 365;
inline constexpr int TableauLayoutStyle = 366;
inline constexpr int TableauLayoutRow = 367;
inline constexpr int TableauRows = 368;
inline constexpr int ReserveLayoutStyle = 369;
inline constexpr int ReserveLayoutRow = 370;
inline constexpr int SecondWasteLayoutStyle = 371;
inline constexpr int SecondWasteLayoutRow = 372;
inline constexpr int StockPiles = 373;
inline constexpr int Foundations = 374;
inline constexpr int TableauColumns = 375;
inline constexpr int Reserves = 376;
inline constexpr int SecondWastePiles = 377;
inline constexpr int Cards = 378;
inline constexpr int DealStock = 379;
inline constexpr int DealWaste = 380;
inline constexpr int Jokers = 381;
inline constexpr int DealTableau = 382;        // 382..421
inline constexpr int DealTableauFaceUp = 422;  // 422..461
inline constexpr int DealSecondWaste = 462;
inline constexpr int DealReserve = 463;        // 463..474
inline constexpr int DealReserveFaceUp = 475;  // 475..486
inline constexpr int FoundationSuitRuleAll = 487;
inline constexpr int TableauSuitRuleAll = 488;
inline constexpr int TimeClass = 497;
inline constexpr int DifficultyClass = 498;
inline constexpr int SkillClass = 499;
inline constexpr int ChanceClass = 500;
inline constexpr int ReferenceWon = 501;
inline constexpr int ReferencePlayed = 502;
}  // namespace gp

// A named run of parameters: `count` consecutive numbers from `first`.
struct ParameterName {
  std::string_view name;
  int first;
  int count;
};

// Every named parameter, for the catalogue source and the tools that print parameters.
std::span<const ParameterName> ParameterNames();

}  // namespace quillon
