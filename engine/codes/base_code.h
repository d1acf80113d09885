#pragma once
// What may start an empty pile (foundations: parameters 55..70, columns: 135..174): a plain
// rank 1..13, or one of these codes. Foundations with the sequence codes take finished
// thirteen-card sequences from the columns.
namespace quillon {

enum class BaseCode : int {
  AnyCard = -1,
  AceOfGroup = 81,                // Q
  SequencesAnySuit = 82,          // R: nothing from the player; sequences in the column's order
  SequencesInSuitS = 83,          // S: nothing from the player; sequences in suit
  KingOfDistinctGroup = 84,       // T
  AceOfDistinctGroup = 85,        // U
  SingleCard = 86,                // V
  FromStockOrWaste = 87,          // W
  NotFromTableau = 88,            // X
  TwoOfDistinctGroup = 90,        // Z
  BelowFirstBase = 91,            // settled at the deal
  RankOfStartedFoundations = 92,  // the rank the first foundation played took
  RankOfStartedOrReserve = 93,
  SequencesUpward = 95,  // sequences King to Ace in suit
  ReserveThenWaste = 96,
  SequencesInSuit = 97,
  SequencesSameColour = 98,
  SequencesNeighbours = 99,  // sequences of neighbouring ranks
};

// Foundations that take finished sequences from the columns.
constexpr bool TakesSequences(BaseCode code) {
  switch (code) {
    case BaseCode::SequencesAnySuit:
    case BaseCode::SequencesInSuitS:
    case BaseCode::SequencesUpward:
    case BaseCode::SequencesInSuit:
    case BaseCode::SequencesSameColour:
    case BaseCode::SequencesNeighbours: return true;
    default: return false;
  }
}

}  // namespace quillon
