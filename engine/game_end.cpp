#include "engine/game_end.h"

#include "core/text.h"
#include "engine/carried_cards.h"
#include "engine/scoring.h"

namespace quillon {

bool EndGame(Engine& engine) {
  Table& table = engine.table;
  if (!table.stateFlags.IsSet(GameInProgress)) return false;
  StateFlags& flags = table.stateFlags;
  const int winningScore = table.Param(gp::WonFoundationCards);
  if (winningScore != 0) flags.Set(EndCheckPending, StoredScore(table) >= winningScore ? 1 : 0);
  const bool won = flags.IsSet(EndCheckPending);
  flags.Set(ClockRunning, 0);
  if (engine.results != nullptr) {
    long long game = 0;
    ParseInteger(table.Read(pos::GameNumber), game);
    GameResult result;
    result.gameNumber = static_cast<int>(game);
    result.player = TrimRightBlanks(table.Read(pos::PlayerName));
    result.scoringSystem = table.Read(pos::ScoringCode);
    result.won = won;
    result.score = StoredScore(table);
    engine.results->RecordGame(result);
  }
  EndCarry(engine);
  engine.view.RefreshClock();
  flags.Set(EndCheckPending, 0);
  flags.Set(GameInProgress, 0);
  flags.Set(StopAutoplay, 1);
  if (won && table.Read(pos::SoundsGameWon) == "Y") engine.view.PlaySound("Won");
  return won;
}

}  // namespace quillon
