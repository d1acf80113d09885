#pragma once
// Which picture marks an empty pile. Plain C++: the drawer loads and paints the choice.
#include <string>

#include "core/pile_lists.h"
#include "core/table.h"

namespace quillon {

// The drawer's pile kinds for markers.
enum class MarkerPileKind {
  Stock = 1,
  Waste = 2,
  Foundation = 3,
  EmptyPlace = 4,
  Reserve = 5,
  Tableau = 6,
  SecondWaste = 7
};

struct MarkerChoice {
  enum class Source {
    None,        // nothing is drawn
    Keyword,     // a marker keyword ("stockup", "foundationa", ...)
    Resource,    // a resource name at card size ("WB021")
    EmptyJqk,    // the marker kept loaded
    Background,  // the background under the pile, as if nothing were there
  };
  Source source = Source::None;
  std::string name;
  bool operator==(const MarkerChoice&) const = default;
};

MarkerPileKind MarkerKindOf(PileRef pile);

// The marker of pile `index` of that kind in the current game; `sizeLetter` names the size
// class for resources chosen by name.
MarkerChoice ChooseEmptyMarker(const Table& table, MarkerPileKind kind, int index, char sizeLetter);

}  // namespace quillon
