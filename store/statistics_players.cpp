/*
 * Passes renames and deletions on to the shared statistics files object, and answers a game's
 * record by reading the counters afresh on each call, so no counts are cached here.
 */
#include "store/statistics_players.h"

#include "store/statistics_reader.h"

namespace quillon {

bool StatisticsPlayers::RenamePlayer(const std::string& oldName, const std::string& newName,
                                     const std::function<void(const std::string&)>& progress) {
  long long lines = 0;
  const bool renamed = files_.RenamePlayerInFiles(oldName, newName, [&] {
    if (progress) progress(std::to_string(++lines));
  });
  // Repeats the final total, and is the only report, "0", when no line was counted.
  if (progress) progress(std::to_string(lines));
  return renamed;
}

bool StatisticsPlayers::DeletePlayer(const std::string& name) {
  return files_.DeletePlayerFromFiles(name);
}

std::optional<GameRecord> StatisticsPlayers::Record(int gameNumber,
                                                    const std::string& player) const {
  const GameCounters counters = ReadGameCounters(dataFolder_, gameNumber, player);
  // Missing and unreadable counters both arrive here as zeros.
  if (counters.played == 0) return std::nullopt;
  return GameRecord{static_cast<int>(counters.won), static_cast<int>(counters.played)};
}

}  // namespace quillon
