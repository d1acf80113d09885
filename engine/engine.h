#pragma once
// The context every part of the play engine shares: the table it plays on and the view that
// shows it. Later parts (moves, history, autoplay) hang off the same context.
#include "core/table.h"
#include "engine/table_view.h"

namespace quillon {

struct Engine {
  Table& table;
  TableView& view;
  // True while the player carries one card rather than a run; pointer input keeps it up to
  // date. Cards the engine places itself are always single cards.
  bool singleCardDrag = true;
};

}  // namespace quillon
