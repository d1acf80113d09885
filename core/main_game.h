#pragma once
// Where each pile lies on the table, the scroll position and the engine's state words.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

// A pile parked off the table; a coordinate below OffTableLimit means "not shown".
inline constexpr std::int16_t OffTable = -10000;
inline constexpr int OffTableLimit = -9999;

// Named state words of TMainGame; the others carry private state of the Part that uses them.
namespace word {
inline constexpr int FaceUpStepY = 0;
inline constexpr int FaceUpStepX = 1;
inline constexpr int FaceDownStepY = 2;
inline constexpr int FaceDownStepX = 3;
inline constexpr int LayoutRoomY = 4;
inline constexpr int LayoutRoomX = 5;
inline constexpr int PreviewLayout = 6;
inline constexpr int ClosePending = 7;
inline constexpr int LayoutExtraSpacing = 8;
inline constexpr int CurrentPass = 9;
inline constexpr int CardSizeState = 10;
inline constexpr int SpreadConstantA = 11;
inline constexpr int SpreadConstantB = 12;
inline constexpr int PressX = 21;
inline constexpr int PressY = 22;
inline constexpr int DealDrawn = 24;
inline constexpr int StockPressed = 25;
inline constexpr int ScrollOffset = 26;
inline constexpr int MoveCount = 27;
inline constexpr int HoverX = 32;
inline constexpr int HoverY = 33;
inline constexpr int HighlightFoundationsMark = 39;
inline constexpr int RandomGameType = 40;
inline constexpr int AutoplayAllGames = 41;
inline constexpr int GamesFastSearchType = 44;
inline constexpr int DealInProgress = 48;
inline constexpr int StatisticsDisabled = 51;
inline constexpr int FirstMoveDone = 52;
inline constexpr int DealNumberDrawn = 53;
inline constexpr int DealValue0 = 54;  // 54..57: front card's suit (base mode 7) or four rank sums
inline constexpr int GameCardSetSwitch = 58;
inline constexpr int Count = 126;
}  // namespace word

class TMainGame {
 public:
  // Geometry of the three fixed groups; top edges are returned minus the scroll offset.
  std::int16_t StockLeft(int i) const { return StockX.at(i); }
  std::int16_t StockTop(int i) const { return Scrolled(StockY.at(i)); }
  void SetStockLeft(int i, int v) { StockX.at(i) = Truncate(v); }
  void SetStockTop(int i, int v) { StockY.at(i) = Truncate(v); }
  std::int16_t FoundationLeft(int i) const { return FoundationX.at(i); }
  std::int16_t FoundationTop(int i) const { return Scrolled(FoundationY.at(i)); }
  void SetFoundationLeft(int i, int v) { FoundationX.at(i) = Truncate(v); }
  void SetFoundationTop(int i, int v) { FoundationY.at(i) = Truncate(v); }
  std::int16_t ReserveLeft(int i) const { return ReserveX.at(i); }
  std::int16_t ReserveTop(int i) const { return Scrolled(ReserveY.at(i)); }
  void SetReserveLeft(int i, int v) { ReserveX.at(i) = Truncate(v); }
  void SetReserveTop(int i, int v) { ReserveY.at(i) = Truncate(v); }
  std::int16_t TableauLeft(int i) const { return TableauX.at(i); }
  std::int16_t TableauTop(int i) const { return Scrolled(TableauY.at(i)); }
  void SetTableauLeft(int i, int v) { TableauX.at(i) = Truncate(v); }
  void SetTableauTop(int i, int v) { TableauY.at(i) = Truncate(v); }

  std::int16_t Word(int n) const { return words_.at(n); }
  void SetWord(int n, int v) { words_.at(n) = Truncate(v); }

  std::array<std::int16_t, 17> FoundationX{};
  std::array<std::int16_t, 17> FoundationY{};
  std::array<std::int16_t, 13> ReserveX{};
  std::array<std::int16_t, 13> ReserveY{};
  std::array<std::int16_t, 4> StockX{};
  std::array<std::int16_t, 4> StockY{};
  // The tableau columns' edges, kept beside the object in the original, here as members.
  std::array<std::int16_t, 40> TableauX{};
  std::array<std::int16_t, 40> TableauY{};
  // Catalogue lines of the games offered, in file order; an entry's position is its catalogue
  // index.
  std::vector<std::string> GameCatalogue;

 private:
  static std::int16_t Truncate(int v) { return static_cast<std::int16_t>(v); }
  std::int16_t Scrolled(std::int16_t top) const {
    return Truncate(top - words_[word::ScrollOffset]);
  }
  std::array<std::int16_t, word::Count> words_{};
};

}  // namespace quillon
