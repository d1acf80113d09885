#include "engine/special_kinds.h"

namespace quillon {

bool TableauCardsLift(SpecialKind kind) {
  switch (kind) {
    case SpecialKind::TableauLocked:
    case SpecialKind::TableauLockedToo: return false;
    default: return true;
  }
}

bool RightButtonSendsCard(SpecialKind kind) {
  switch (kind) {
    case SpecialKind::GapGame:
    case SpecialKind::HighlightOnly:
    case SpecialKind::GapGameWithWrap:
    case SpecialKind::GapGameAnyCard: return false;
    default: return true;
  }
}

bool BuildsOnFaceDownTops(SpecialKind kind) { return kind == SpecialKind::CountingMarks; }

bool OnlyTopCardsLift(SpecialKind kind) { return kind == SpecialKind::CountingMarks; }

bool StockAndFaceDownPressesIgnored(SpecialKind kind) { return kind == SpecialKind::Cribbage; }

bool LogsTableauDrops(SpecialKind kind) { return kind == SpecialKind::SumOfRanks; }

bool FirstFoundationHoldsSelection(SpecialKind kind) {
  switch (kind) {
    case SpecialKind::PairsToFourteen:
    case SpecialKind::PyramidPairs:
    case SpecialKind::PyramidRedrawn: return true;
    default: return false;
  }
}

bool HasOwnStockMarker(SpecialKind kind) {
  switch (kind) {
    case SpecialKind::GridNeighbours:
    case SpecialKind::SingleCourtSelection:
    case SpecialKind::GridPairsToFourteen: return true;
    default: return false;
  }
}

}  // namespace quillon
