#pragma once
// The context every part of the play engine shares: the table it plays on, the view that
// shows it, the move history and where finished games are reported.
#include "core/table.h"
#include "engine/carry.h"
#include "engine/game_results.h"
#include "engine/move_history.h"
#include "engine/table_view.h"

namespace quillon {

struct Engine {
  Table& table;
  TableView& view;
  // The cards the player carries, if any; the building rules read whether it is one card.
  Carry carry{};
  // The history of the game in progress, for undo, redo and bookmarks.
  MoveHistory history{};
  // Receives the result of every game that ends; none: results are not kept.
  GameResultRecorder* results = nullptr;
  // True while automatic play is switched on and available; it then turns uncovered cards up
  // itself, so moves leave them alone.
  bool autoplayActive = false;
};

}  // namespace quillon
