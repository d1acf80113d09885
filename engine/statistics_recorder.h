#pragma once
// The end of every game, written to the statistics files of the data folder: for the player and
// the game, with the deal number, the score, the seconds on the clock and the moves made. A game
// in which no move was made is not counted, nor is any game while "Disable_Statistics" is "Y".
#include <ctime>
#include <functional>

#include "engine/engine.h"
#include "store/statistics_files.h"

namespace quillon {

class StatisticsRecorder : public GameResultRecorder {
 public:
  // `elapsedSeconds` reads the game clock; `localTime` the time of day (the system's by default).
  StatisticsRecorder(Engine& engine, StatisticsFiles& files,
                     std::function<long long()> elapsedSeconds,
                     std::function<std::tm()> localTime = {});
  void RecordGame(const GameResult& result) override;

  // Whether a game that ends now would be counted.
  bool Counts(bool won) const;

 private:
  Engine& engine_;
  StatisticsFiles& files_;
  std::function<long long()> elapsedSeconds_;
  std::function<std::tm()> localTime_;
};

}  // namespace quillon
