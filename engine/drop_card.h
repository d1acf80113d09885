#pragma once
// Resolving a drop: which piles lie under the dropped cards, in order of overlap, and the move
// to the first of them whose rules take the cards.
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/pile_places.h"

namespace quillon {

inline constexpr char StockEmptyFirstMessage[] =
    "Building on the tableau is allowed only when the stock is empty.";

class DropResolver {
 public:
  explicit DropResolver(Engine& engine) : engine_(engine) {}

  // Up to four piles whose top-card place overlaps the dropped image, largest overlap first
  // (ties: the higher kind, then the higher index).
  // The waste is a candidate only in games whose waste takes cards.
  std::vector<PileRef> FindDropCandidates(const CardRect& dragRect) const;
  // Tests one candidate and, when its rules take the card, moves it there.
  bool TryDropCandidate(CardCode card, const CardRect& dragRect, PileRef candidate, bool autoplay);
  // Drops the carried card (or run) on the piles under it, or on the one pile given (none:
  // find the candidates). True when a move was made.
  bool DropCard(CardCode card, const CardRect& dragRect, std::optional<PileRef> given,
                bool autoplay);
  // Drops the card on the pile as if it were carried to the pile's top place.
  bool DropOnPile(CardCode card, PileRef pile, bool autoplay);

 private:
  bool WasteTakes(CardCode card) const;

  Engine& engine_;
};

// Whether two rectangles overlap as the drop sees it: a corner of one inside the other, or a
// horizontal overlap with a sample point of the image's height (every 50 pixels) inside.
bool DropOverlaps(const CardRect& pile, const CardRect& image);

}  // namespace quillon
