#pragma once
// The Game menu's Undo, Redo, Insert bookmark and Go to bookmark, and the reset of the history
// when a new game starts. After each the score, the pass count, the clock and the table are
// shown anew.
#include "engine/engine.h"

namespace quillon {

bool Undo(Engine& engine);
bool Redo(Engine& engine);
// False when the game offers no bookmarks or no game is in progress.
bool InsertBookmark(Engine& engine);
bool GoToBookmark(Engine& engine);

// A new game: with clearPiles every pile and the history are emptied; the redo history always
// is, and the game is no longer in progress. With redraw the table is drawn anew.
void ResetHistory(Engine& engine, bool clearPiles, bool redraw);

}  // namespace quillon
