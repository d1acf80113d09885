#pragma once
// A player's record of one game, as the statistics files keep it: what the choose-a-game
// dialog's won-and-lost pictures show.
#include <optional>
#include <string>

namespace quillon {

struct GameRecord {
  int won = 0;
  int played = 0;
};

class GameRecordSource {
 public:
  virtual ~GameRecordSource() = default;
  // Nothing when there are no statistics for the player yet.
  virtual std::optional<GameRecord> Record(int gameNumber, const std::string& player) const = 0;
};

}  // namespace quillon
