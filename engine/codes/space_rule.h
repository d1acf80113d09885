#pragma once
// How the game fills its empty columns (and some reserves) by itself (parameter 25).
namespace quillon {

enum class SpaceRule : int {
  None = 0,
  FromFirstReserve = 1,
  WasteOrStock = 2,
  StockOrWaste = 3,
  WasteOrStockUntilSpecialDrop = 4,
  ThreeFromWaste = 5,
  WasteToCornerColumns = 6,
  StockToLaterColumns = 7,
  WasteOrStockWithReserves = 8,
  FourFromStock = 9,
  WasteOrStockAfterReserves = 10,
  WasteOrStockLastRows = 11,
  FourFromWasteOrStock = 12,
  ReservesFromStock = 13,
  FromPartnerColumn = 14,
  SlotsFromStock = 16,
  StockLeavingOneSpace = 17,
  FourHiddenLastShown = 18,
  WasteOrStockMiddleA = 19,
  WasteOrStockMiddleB = 20,
  WasteOrStockBesideFoundation = 21,
};

}  // namespace quillon
