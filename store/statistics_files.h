#pragma once
// The statistics files of the data folder and every operation that changes them: the files a
// game end writes, resets, renaming and deleting a player, the progress file, the score file's
// upgrade and the series files. Operations that touch several files go through the journal of
// statistics_journal.h, so that a program stopped at any moment loses and doubles nothing.
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/message_sink.h"
#include "store/sectioned_file.h"
#include "store/statistics_journal.h"
#include "store/statistics_layout.h"

namespace quillon {

struct InternetGame {
  long long wins = 0;
  long long losses = 0;
  std::string winsText;  // the unscrambled stored values
  std::string lossesText;
};

struct SeriesFiles {
  bool present = false;
  std::optional<std::filesystem::path> picked;  // with the pick flag: the first Stat_eNN.dat
};

class StatisticsFiles {
 public:
  // `randomDigit` gives the digits 0..8 mixed into the single-game counters (a fixed source in
  // tests).
  StatisticsFiles(std::filesystem::path dataFolder, MessageSink& messages,
                  std::function<int()> randomDigit = {});

  std::filesystem::path PathOf(std::string_view name) const { return folder_ / std::string(name); }
  // Nothing when the name cannot be part of a file name.
  std::optional<std::filesystem::path> ProgressPath(const std::string& player) const;

  // Creates the files that are missing, each with its version header; a new progress file of
  // the current player is built from the log.
  void EnsureStatisticsFiles(const std::string& currentPlayer);
  // Carries out the operation a stopped program left unfinished; false when there was none.
  bool FinishInterruptedOperation();

  // Records one finished game in every file; `countInternet` also counts it in Stat_uni.dat.
  // True once everything is on disk.
  bool RecordGameEnd(const FinishedGame& game, bool countInternet);

  bool CountInternetGame(int game, const std::string& player, bool reset, bool won);
  // Nothing when the stored values are corrupt (the file is then deleted, with the message).
  std::optional<InternetGame> ReadInternetGame(int game, const std::string& player);

  // One game or all games, of one player or of all players.
  bool ResetStatistics(int game, const std::string& player, bool allGames, bool allPlayers);
  // Renames the player in every file; `progress` is called for every line copied.
  bool RenamePlayerInFiles(const std::string& oldName, const std::string& newName,
                           const LineProgress& progress = {});
  // Removes the player from every file: counters, totals, single-game counts, log lines, scores
  // and the progress file.
  bool DeletePlayerFromFiles(const std::string& player);

  bool BuildProgressFile(const std::string& player);
  bool UpgradeScoreFile();
  SeriesFiles SeriesFilesPresent(bool pick);

 private:
  bool Run(const std::vector<JournalStep>& steps);
  bool Apply(const JournalStep& step);
  bool ApplyAppend(const std::filesystem::path& file, long long sizeBefore,
                   const std::string& bytes);
  bool ApplySection(const std::filesystem::path& file, const std::string& section,
                    const std::vector<KeyValue>& lines);
  bool DoReset(int game, const std::string& player, bool allGames, bool allPlayers);
  bool DoRename(const std::string& oldName, const std::string& newName,
                const LineProgress& progress);
  bool DoDelete(const std::string& player);
  // The new stored values of the single-game counters, or nothing after the corruption handling.
  std::optional<std::pair<std::string, std::string>> NewInternetValues(int game,
                                                                       const std::string& player,
                                                                       bool reset, bool won);
  std::optional<std::pair<long long, long long>> InternetCounts(int game, const std::string& player,
                                                                std::string* winsText,
                                                                std::string* lossesText);
  void ReportCorruptInternetValues();
  std::vector<JournalStep> GameEndSteps(const FinishedGame& game, bool countInternet);
  bool FilterLog(const std::function<bool(const LogFields&)>& remove);
  // Leaves out the score lines for which `remove` (section, entry) holds and numbers the rest
  // again.
  bool FilterScores(const std::function<bool(const std::string&, const ScoreEntry&)>& remove);
  // Sets the players' totals to the sums of their counters.
  bool RecomputeTotals(const std::set<std::string>& players);

  std::filesystem::path folder_;
  MessageSink& messages_;
  std::function<int()> randomDigit_;
  SectionedFile sectioned_;
};

}  // namespace quillon
