#pragma once
// Whether a click on the stock turns cards to the waste (parameter 11), when (parameter 18),
// and how often the waste goes back (parameter 16).
namespace quillon {

enum class StockTurning : int {
  DealsRows = 0,  // the stock deals rows or cards of its own rule
  TurnsToWaste = 1,
};

enum class StockClickTarget : int {
  EveryClick = 0,
  OnlyOnEmptyWaste = 1,
};

inline constexpr int UnlimitedPasses = -1;

}  // namespace quillon
