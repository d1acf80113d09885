/*
 * Turns the counters and best-score files into values for display, keeping nothing between calls.
 * Single counters are looked up by section and key, a player's whole list comes from one pass over
 * the counters file, and text that does not parse is dropped without a report.
 */
#include "store/statistics_reader.h"

#include "core/message_sink.h"
#include "core/text.h"
#include "store/keyed_lines.h"
#include "store/sectioned_file.h"

namespace quillon {

namespace fs = std::filesystem;

GameCounters ReadGameCounters(const fs::path& dataFolder, int game, const std::string& player) {
  const auto stored = ReadKeyValue(dataFolder / std::string(stat_file::Counters), GameSection(game),
                                   TrimRightBlanks(player));
  if (!stored) return {};
  return ParseCounters(*stored).value_or(GameCounters{});
}

std::vector<PlayedGame> ReadPlayedGames(const fs::path& dataFolder, const std::string& player) {
  std::vector<PlayedGame> games;
  const std::string name = TrimRightBlanks(player);
  ForEachLine(dataFolder / std::string(stat_file::Counters),
              [&](const std::string& section, std::string line) -> std::optional<std::string> {
                long long game = 0;
                // Only four-character numeric sections are games, so "0018" gives 18 while
                // "Version" is passed over.
                if (KeyOfLine(line) != name || section.size() != 4 ||
                    !ParseInteger(section, game) || game < 0) {
                  return std::nullopt;
                }
                // The extra 1 steps over the "=": for "Anna=000003 ..." the counters start at
                // offset 5.
                const auto counters = ParseCounters(std::string_view(line).substr(name.size() + 1));
                if (counters && counters->played > 0)
                  games.push_back({static_cast<int>(game), *counters});
                return std::nullopt;
              });
  return games;
}

std::vector<ScoreEntry> ReadHiScores(const fs::path& dataFolder, int game) {
  // Messages from the read end in this local sink and vanish with it.
  RecordingMessageSink quiet;
  const SectionedFile file(quiet);
  std::vector<ScoreEntry> scores;
  for (const std::string& line :
       file.ReadSectionLines(dataFolder / std::string(stat_file::Scores), GameSection(game))) {
    // A skipped line closes the gap, so an entry's index need not be its rank less one.
    if (auto entry = ParseScoreLine(line)) scores.push_back(*entry);
  }
  return scores;
}

}  // namespace quillon
