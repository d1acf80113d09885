#pragma once
// The statistics files behind the players dialog and the choose-a-game dialog: a player's name
// renamed or removed in every file, and a player's won and played games of one game.
#include <filesystem>

#include "store/game_records.h"
#include "store/player_files_updater.h"
#include "store/statistics_files.h"

namespace quillon {

class StatisticsPlayers : public PlayerFilesUpdater, public GameRecordSource {
 public:
  StatisticsPlayers(StatisticsFiles& files, std::filesystem::path dataFolder)
      : files_(files), dataFolder_(std::move(dataFolder)) {}

  bool RenamePlayer(const std::string& oldName, const std::string& newName,
                    const std::function<void(const std::string&)>& progress) override;
  bool DeletePlayer(const std::string& name) override;
  std::optional<GameRecord> Record(int gameNumber, const std::string& player) const override;

 private:
  StatisticsFiles& files_;
  std::filesystem::path dataFolder_;
};

}  // namespace quillon
