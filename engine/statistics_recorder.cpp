#include "engine/statistics_recorder.h"

#include "core/text.h"

namespace quillon {

namespace {
std::tm SystemLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}
}  // namespace

StatisticsRecorder::StatisticsRecorder(Engine& engine, StatisticsFiles& files,
                                       std::function<long long()> elapsedSeconds,
                                       std::function<std::tm()> localTime)
    : engine_(engine),
      files_(files),
      elapsedSeconds_(std::move(elapsedSeconds)),
      localTime_(localTime ? std::move(localTime) : SystemLocalTime) {}

bool StatisticsRecorder::Counts(bool won) const {
  if (engine_.table.mainGame.Word(word::StatisticsDisabled) != 0) return false;
  // A deal left as it was dealt is no game played.
  return won || engine_.history.Steps() > 0 || engine_.history.RedoSteps() > 0;
}

void StatisticsRecorder::RecordGame(const GameResult& result) {
  if (!Counts(result.won)) return;
  const std::tm local = localTime_();
  FinishedGame game;
  game.game = result.gameNumber;
  game.player = result.player;
  game.won = result.won;
  game.score = result.score;
  game.seconds = elapsedSeconds_ ? elapsedSeconds_() : 0;
  game.moves = engine_.history.Steps();
  game.dealNumber = engine_.table.Read(pos::DealNumber);
  game.year = local.tm_year + 1900;
  game.month = local.tm_mon + 1;
  game.day = local.tm_mday;
  game.hour = local.tm_hour;
  game.minute = local.tm_min;
  game.second = local.tm_sec;
  files_.RecordGameEnd(game, true);
}

}  // namespace quillon
