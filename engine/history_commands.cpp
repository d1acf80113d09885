#include "engine/history_commands.h"

#include "engine/codes/bookmarks.h"
#include "engine/codes/code_of.h"
#include "engine/scoring.h"

namespace quillon {

namespace {

bool Playing(const Engine& engine) {
  return engine.table.stateFlags.IsSet(GameInProgress) && !engine.carry.Active();
}

// The position changed as a whole: everything on the screen follows it.
void ShowPosition(Engine& engine) {
  Table& table = engine.table;
  table.mainGame.SetWord(word::StockPressed, 0);
  UpdateScore(engine);
  table.stateFlags.Set(EndCheckPending, IsGameWon(table) ? 1 : 0);
  engine.view.RefreshPass();
  engine.view.RefreshClock();
  engine.view.RedrawTable();
}
}  // namespace

bool Undo(Engine& engine) {
  if (!Playing(engine) || !engine.history.Undo(engine.table)) return false;
  ShowPosition(engine);
  return true;
}

bool Redo(Engine& engine) {
  if (!Playing(engine) || !engine.history.Redo(engine.table)) return false;
  ShowPosition(engine);
  return true;
}

bool InsertBookmark(Engine& engine) {
  if (!Playing(engine) || CodeOf<Bookmarks>(engine.table, gp::NoBookmarks) == Bookmarks::Off)
    return false;
  engine.history.InsertBookmark();
  return true;
}

bool GoToBookmark(Engine& engine) {
  if (!Playing(engine) || !engine.history.GoToBookmark(engine.table)) return false;
  ShowPosition(engine);
  return true;
}

void ResetHistory(Engine& engine, bool clearPiles, bool redraw) {
  if (clearPiles) {
    engine.table.piles.Clear();
    engine.history.Clear();
  } else {
    engine.history.ClearRedo();
  }
  engine.table.stateFlags.Set(GameInProgress, 0);
  if (redraw) engine.view.RedrawTable();
}

}  // namespace quillon
