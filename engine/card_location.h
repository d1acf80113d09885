#pragma once
// Where a card lies, as one signed code: -99 stock, -98 waste, -1..-16 foundations,
// 1..40 tableau columns, -21..-32 reserves, 0 nowhere.
#include "core/table.h"

namespace quillon {

namespace location {
inline constexpr int Nowhere = 0;
inline constexpr int Stock = -99;
inline constexpr int Waste = -98;
inline constexpr int FirstFoundation = -1;  // foundation i is -(i + 1)
inline constexpr int FirstTableau = 1;      // column i is i + 1
inline constexpr int FirstReserve = -21;    // reserve i is -(i + 21)
}  // namespace location

// Searches the stock, the waste, every foundation, then the game's columns and reserves, and
// reports the first pile holding the card. The second waste is not searched.
int LocateCard(const Table& table, CardCode card);

bool IsTableauLocation(int code);
bool IsFoundationLocation(int code);
bool IsReserveLocation(int code);

}  // namespace quillon
