#pragma once
// Tableau cards and the stock (parameter 37).
namespace quillon {

enum class StockGate : int {
  Open = 0,
  FoundationsOnly = 1,  // no tableau card to a foundation while stock or waste holds cards
  AllMovesA = 2,        // tableau cards stay where they are while stock or waste holds cards
  AllMovesB = 3,
};

}  // namespace quillon
