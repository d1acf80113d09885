#pragma once
// Resolving a drop: which piles lie under the dropped cards, in order of overlap, and the move
// to the first of them whose rules take the cards.
#include <vector>

#include "engine/engine.h"
#include "engine/pile_places.h"

namespace quillon {

inline constexpr char StockEmptyFirstMessage[] =
    "Building on the tableau is allowed only when the stock is empty.";

// Kinds of drop destinations.
namespace destination {
inline constexpr int None = -1;
inline constexpr int Waste = 2;
inline constexpr int Tableau = 4;
inline constexpr int Foundation = 5;
inline constexpr int Reserve = 6;
}  // namespace destination

struct DropCandidate {
  int kind = destination::None;
  int index = 0;
  bool operator==(const DropCandidate&) const = default;
};

class DropResolver {
 public:
  explicit DropResolver(Engine& engine) : engine_(engine) {}

  // Up to four piles whose top-card place overlaps the dropped image, largest overlap first
  // (ties: the higher kind, then the higher index).
  std::vector<DropCandidate> FindDropCandidates(const CardRect& dragRect) const;
  // Tests one candidate and, when its rules take the card, moves it there.
  bool TryDropCandidate(CardCode card, const CardRect& dragRect, DropCandidate candidate,
                        bool autoplay);
  // Drops the carried card (or run) on the piles under it, or on the one pile given
  // (kind destination::None: find the candidates). True when a move was made.
  bool DropCard(CardCode card, const CardRect& dragRect, DropCandidate given, bool autoplay);

  // The rectangle of the pile a candidate stands for.
  CardRect CandidateRect(DropCandidate candidate) const;

 private:
  bool WasteTakes(CardCode card) const;

  Engine& engine_;
};

// Whether two rectangles overlap as the drop sees it: a corner of one inside the other, or a
// horizontal overlap with a sample point of the image's height (every 50 pixels) inside.
bool DropOverlaps(const CardRect& pile, const CardRect& image);

}  // namespace quillon
