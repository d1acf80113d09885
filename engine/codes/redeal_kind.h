#pragma once
// The game's own redeal (parameter 17); values below 1: only the stock's redeal of the waste.
namespace quillon {

enum class RedealKind : int {
  WasteOnly = 0,
  EvenWithStock = 6,        // the game's redeal is offered while the stock still holds cards
  ReserveDealsByPass = 18,  // rows to the reserves shrink with every pass
};

inline RedealKind RedealKindOf(int value) {
  return value < 1 ? RedealKind::WasteOnly : static_cast<RedealKind>(value);
}

// The game redeals by a rule of its own, not by turning the waste over.
inline bool HasOwnRedeal(int value) { return RedealKindOf(value) != RedealKind::WasteOnly; }

}  // namespace quillon
