#pragma once
// Where the end of a game is reported: the statistics files record it; tests and tools keep it.
#include <string>
#include <vector>

namespace quillon {

struct GameResult {
  int gameNumber = 0;
  std::string player;
  std::string scoringSystem;
  bool won = false;
  int score = 0;
};

class GameResultRecorder {
 public:
  virtual ~GameResultRecorder() = default;
  virtual void RecordGame(const GameResult& result) = 0;
};

// Keeps every result it is given.
class RecordingGameResults : public GameResultRecorder {
 public:
  void RecordGame(const GameResult& result) override { games.push_back(result); }
  std::vector<GameResult> games;
};

}  // namespace quillon
