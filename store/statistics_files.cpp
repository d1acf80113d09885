#include "store/statistics_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <set>

#include "core/text.h"
#include "store/file_descriptor.h"
#include "store/internet_counters.h"
#include "store/keyed_lines.h"
#include "store/line_reader.h"
#include "store/replacement_file.h"
#include "store/stored_names.h"

namespace quillon {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view LineEnd = "\r\n";
constexpr int LastInternetGame = 7999;
constexpr std::string_view PlayedKey = "Played";
constexpr std::string_view WonKey = "Won";
constexpr std::string_view SecondsKey = "Seconds";
constexpr std::string_view LastKey = "Last";

using Kind = JournalStep::Kind;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool IsVersionSection(const std::string& section) { return Lower(section) == "version"; }

std::string Flag(bool on) { return on ? "Y" : "N"; }

long long SizeOf(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  return error ? 0 : static_cast<long long>(size);
}

bool Exists(const fs::path& file) {
  std::error_code error;
  return fs::exists(file, error);
}

// Better scores first; of equal scores the faster game, then the older one.
bool Ranks(const ScoreEntry& a, const ScoreEntry& b) {
  if (a.score != b.score) return a.score > b.score;
  return a.seconds < b.seconds;
}

std::vector<KeyValue> TotalsLines(const GameCounters& sum, const std::string& last) {
  return {{std::string(PlayedKey), std::to_string(sum.played)},
          {std::string(WonKey), std::to_string(sum.won)},
          {std::string(SecondsKey), std::to_string(sum.totalSeconds)},
          {std::string(LastKey), last}};
}

std::string DateOfScoreEntry(const FinishedGame& game) { return ScoreEntryOf(game).date; }

// The steps' fields for a section: name, then keys and values in turn.
std::vector<std::string> SectionFields(std::string file, std::string section,
                                       const std::vector<KeyValue>& lines) {
  std::vector<std::string> fields{std::move(file), std::move(section)};
  for (const KeyValue& line : lines) {
    fields.push_back(line.key);
    fields.push_back(line.value);
  }
  return fields;
}
}  // namespace

StatisticsFiles::StatisticsFiles(fs::path dataFolder, MessageSink& messages,
                                 std::function<int()> randomDigit)
    : folder_(std::move(dataFolder)),
      messages_(messages),
      randomDigit_(std::move(randomDigit)),
      sectioned_(messages) {
  if (!randomDigit_) {
    randomDigit_ = [engine = std::make_shared<std::mt19937>(std::random_device{}())] {
      return static_cast<int>((*engine)() % 9);
    };
  }
}

std::optional<fs::path> StatisticsFiles::ProgressPath(const std::string& player) const {
  const std::string name = TrimRightBlanks(player);
  if (name.empty() || !IsValidFileName(name) || name.find('\0') != std::string::npos)
    return std::nullopt;
  return PathOf(std::string(stat_file::ProgressPrefix) + name +
                std::string(stat_file::ProgressSuffix));
}

// ---- creating and finishing ----

void StatisticsFiles::EnsureStatisticsFiles(const std::string& currentPlayer) {
  const std::string header = "[" + std::string(VersionSection) + "]" + std::string(LineEnd);
  const std::string version =
      header + std::string(VersionKey) + "=" + std::string(CurrentVersion) + std::string(LineEnd);
  const std::string totals = header + std::string(TotalsVersionKey) + "=" +
                             std::string(CurrentVersion) + std::string(LineEnd);
  for (const auto& [name, content] :
       {std::pair{stat_file::Counters, version}, std::pair{stat_file::Scores, version},
        std::pair{stat_file::SeriesScores, version}, std::pair{stat_file::Totals, totals}}) {
    const fs::path file = PathOf(name);
    if (Exists(file)) continue;
    if (!WriteFileReplacing(file, content)) messages_.InfoMessage("Error creating temp file.");
  }
  const auto progress = ProgressPath(currentPlayer);
  if (progress && !Exists(*progress) && sectioned_.CreateEmptyFile(*progress))
    BuildProgressFile(currentPlayer);
}

bool StatisticsFiles::FinishInterruptedOperation() {
  const fs::path journal = PathOf(stat_file::Journal);
  if (!Exists(journal)) return false;
  std::string text;
  ReadWholeFile(journal, text);
  const auto steps = ParseJournal(text);
  // A journal is renamed into place whole; anything else was not written by this program.
  if (steps) {
    for (const JournalStep& step : *steps) Apply(step);
  }
  std::error_code error;
  fs::remove(journal, error);
  return steps.has_value();
}

bool StatisticsFiles::Run(const std::vector<JournalStep>& steps) {
  const fs::path journal = PathOf(stat_file::Journal);
  if (!WriteFileReplacing(journal, JournalText(steps))) {
    messages_.InfoMessage("Error creating temp file.");
    return false;
  }
  bool done = true;
  for (const JournalStep& step : steps) done = Apply(step) && done;
  std::error_code error;
  fs::remove(journal, error);
  return done;
}

bool StatisticsFiles::Apply(const JournalStep& step) {
  const auto& f = step.fields;
  switch (step.kind) {
    case Kind::SetValue:
      if (f.size() != 4) return false;
      if (!Exists(PathOf(f[0]))) sectioned_.CreateEmptyFile(PathOf(f[0]));
      return WriteKeyValue(PathOf(f[0]), f[1], f[2], f[3], messages_);
    case Kind::SetSection: {
      if (f.size() < 2 || f.size() % 2 != 0) return false;
      std::vector<KeyValue> lines;
      for (std::size_t i = 2; i + 1 < f.size(); i += 2) lines.push_back({f[i], f[i + 1]});
      return ApplySection(PathOf(f[0]), f[1], lines);
    }
    case Kind::Append: {
      long long size = 0;
      if (f.size() != 3 || !ParseInteger(f[1], size)) return false;
      return ApplyAppend(PathOf(f[0]), size, f[2]);
    }
    case Kind::Reset: {
      long long game = 0;
      if (f.size() != 4 || !ParseInteger(f[0], game)) return false;
      return DoReset(static_cast<int>(game), f[1], f[2] == "Y", f[3] == "Y");
    }
    case Kind::Rename: return f.size() == 2 && DoRename(f[0], f[1], {});
    case Kind::DeletePlayer: return f.size() == 1 && DoDelete(f[0]);
  }
  return false;
}

bool StatisticsFiles::ApplySection(const fs::path& file, const std::string& section,
                                   const std::vector<KeyValue>& lines) {
  if (!Exists(file)) sectioned_.CreateEmptyFile(file);
  if (sectioned_.FindSection(file, "[" + section + "]"))
    return sectioned_.ReplaceSection(file, section, lines);
  return sectioned_.AppendSection(file, section, lines);
}

// Appends once: a file already longer than it was holds the bytes (or a part of them, which is
// cut off before they are written again).
bool StatisticsFiles::ApplyAppend(const fs::path& file, long long sizeBefore,
                                  const std::string& bytes) {
  const FileDescriptor fd(file, O_RDWR | O_CREAT);
  if (!fd.IsOpen()) {
    messages_.InfoMessage("Cannot open file " + file.string());
    return false;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return false;
  const long long size = info.st_size;
  long long at = size;
  if (size > sizeBefore && size >= sizeBefore + static_cast<long long>(bytes.size())) {
    std::string present(bytes.size(), '\0');
    if (::pread(fd.Get(), present.data(), present.size(), sizeBefore) ==
            static_cast<ssize_t>(present.size()) &&
        present == bytes) {
      return true;
    }
  } else if (size > sizeBefore) {
    if (::ftruncate(fd.Get(), sizeBefore) != 0) return false;
    at = sizeBefore;
  }
  if (::pwrite(fd.Get(), bytes.data(), bytes.size(), at) != static_cast<ssize_t>(bytes.size()) ||
      ::fdatasync(fd.Get()) != 0) {
    messages_.InfoMessage("Write error on file");
    return false;
  }
  return true;
}

// ---- a finished game ----

bool StatisticsFiles::RecordGameEnd(const FinishedGame& game, bool countInternet) {
  FinishInterruptedOperation();
  EnsureStatisticsFiles(game.player);
  return Run(GameEndSteps(game, countInternet));
}

std::vector<JournalStep> StatisticsFiles::GameEndSteps(const FinishedGame& game,
                                                       bool countInternet) {
  std::vector<JournalStep> steps;
  const std::string section = GameSection(game.game);
  const std::string player = TrimRightBlanks(game.player);
  const fs::path countersFile = PathOf(stat_file::Counters);

  const auto stored = ReadKeyValue(countersFile, section, player);
  std::optional<GameCounters> before = stored ? ParseCounters(*stored) : GameCounters{};
  if (!before) {
    messages_.InfoMessage("The statistics of " + player + " for game " + section +
                          " could not be read and start again from zero.");
    before = GameCounters{};
  }
  const GameCounters after = CountersAfter(*before, game);
  steps.push_back(
      {Kind::SetValue, {std::string(stat_file::Counters), section, player, CountersText(after)}});

  steps.push_back({Kind::Append,
                   {std::string(stat_file::Log), std::to_string(SizeOf(PathOf(stat_file::Log))),
                    LogLine(game) + std::string(LineEnd)}});

  // The player's totals: every game's counters, this one as it will be.
  GameCounters sum;
  const LineEdit addUp = [&](const std::string& current,
                             std::string line) -> std::optional<std::string> {
    if (KeyOfLine(line) != player || current == section) return std::nullopt;
    if (const auto c = ParseCounters(line.substr(player.size() + 1))) {
      sum.played += c->played;
      sum.won += c->won;
      sum.totalSeconds += c->totalSeconds;
    }
    return std::nullopt;
  };
  ForEachLine(countersFile, addUp);
  sum.played += after.played;
  sum.won += after.won;
  sum.totalSeconds += after.totalSeconds;
  steps.push_back({Kind::SetSection, SectionFields(std::string(stat_file::Totals), player,
                                                   TotalsLines(sum, DateOfScoreEntry(game)))});

  std::vector<ScoreEntry> scores;
  for (const std::string& line : sectioned_.ReadSectionLines(PathOf(stat_file::Scores), section)) {
    if (auto entry = ParseScoreLine(line)) scores.push_back(*entry);
  }
  const ScoreEntry entry = ScoreEntryOf(game);
  const auto place = std::upper_bound(scores.begin(), scores.end(), entry, Ranks);
  if (place - scores.begin() < HiScoreCount) {
    scores.insert(place, entry);
    if (scores.size() > static_cast<std::size_t>(HiScoreCount)) scores.resize(HiScoreCount);
    std::vector<KeyValue> lines;
    for (std::size_t i = 0; i < scores.size(); ++i) {
      lines.push_back({ScoreRank(static_cast<int>(i) + 1), ScoreLineValue(scores[i])});
    }
    steps.push_back(
        {Kind::SetSection, SectionFields(std::string(stat_file::Scores), section, lines)});
  }

  if (countInternet && game.game >= 0 && game.game <= LastInternetGame) {
    if (const auto values = NewInternetValues(game.game, player, false, game.won)) {
      steps.push_back(
          {Kind::SetValue,
           {std::string(stat_file::Internet), player, WinsKey(game.game), values->first}});
      steps.push_back(
          {Kind::SetValue,
           {std::string(stat_file::Internet), player, LossesKey(game.game), values->second}});
    }
  }

  if (const auto progress = ProgressPath(player); progress && Exists(*progress)) {
    const int g = std::clamp(game.game, 0, 9999);
    std::string bytes{static_cast<char>(g / 100 + 33), static_cast<char>(g % 100 + 33),
                      static_cast<char>(std::clamp(game.month, 0, 99) + 33),
                      static_cast<char>(std::clamp(game.day, 0, 99) + (game.won ? 100 : 50))};
    steps.push_back(
        {Kind::Append, {progress->filename().string(), std::to_string(SizeOf(*progress)), bytes}});
  }
  return steps;
}

// ---- the single-game counters ----

void StatisticsFiles::ReportCorruptInternetValues() {
  std::error_code error;
  fs::remove(PathOf(stat_file::Internet), error);
  messages_.InfoMessage(std::string(InternetCorruptMessage));
}

std::optional<std::pair<long long, long long>> StatisticsFiles::InternetCounts(
    int game, const std::string& player, std::string* winsText, std::string* lossesText) {
  const fs::path file = PathOf(stat_file::Internet);
  sectioned_.CreateEmptyFile(file);
  const std::string winsKey = WinsKey(game);
  const std::string lossesKey = LossesKey(game);
  const std::string wins = ReadKeyValue(file, player, winsKey).value_or(MissingValue());
  const std::string losses = ReadKeyValue(file, player, lossesKey).value_or(MissingValue());
  const auto winCount = ReadStoredCount(winsKey, wins, true);
  const auto lossCount = ReadStoredCount(lossesKey, losses, false);
  if (!winCount || !lossCount) {
    ReportCorruptInternetValues();
    return std::nullopt;
  }
  if (winsText) *winsText = Unscramble(wins);
  if (lossesText) *lossesText = Unscramble(losses);
  return std::pair{*winCount, *lossCount};
}

std::optional<std::pair<std::string, std::string>> StatisticsFiles::NewInternetValues(
    int game, const std::string& player, bool reset, bool won) {
  const auto counts = InternetCounts(game, player, nullptr, nullptr);
  if (!counts) return std::nullopt;
  long long wins = reset ? 0 : counts->first + (won ? 1 : 0);
  long long losses = reset ? 0 : counts->second + (won ? 0 : 1);
  return std::pair{StoredCount(WinsKey(game), wins, true, randomDigit_),
                   StoredCount(LossesKey(game), losses, false, randomDigit_)};
}

bool StatisticsFiles::CountInternetGame(int game, const std::string& player, bool reset, bool won) {
  if (game < 0 || game > LastInternetGame) return false;
  const auto values = NewInternetValues(game, TrimRightBlanks(player), reset, won);
  if (!values) return false;
  const std::string name = TrimRightBlanks(player);
  return Run(
      {{Kind::SetValue, {std::string(stat_file::Internet), name, WinsKey(game), values->first}},
       {Kind::SetValue,
        {std::string(stat_file::Internet), name, LossesKey(game), values->second}}});
}

std::optional<InternetGame> StatisticsFiles::ReadInternetGame(int game, const std::string& player) {
  InternetGame result;
  const auto counts =
      InternetCounts(game, TrimRightBlanks(player), &result.winsText, &result.lossesText);
  if (!counts) return std::nullopt;
  result.wins = counts->first;
  result.losses = counts->second;
  return result;
}

// ---- resets, renames, deletions ----

bool StatisticsFiles::ResetStatistics(int game, const std::string& player, bool allGames,
                                      bool allPlayers) {
  FinishInterruptedOperation();
  return Run({{Kind::Reset,
               {std::to_string(game), TrimRightBlanks(player), Flag(allGames), Flag(allPlayers)}}});
}

bool StatisticsFiles::RenamePlayerInFiles(const std::string& oldName, const std::string& newName,
                                          const LineProgress& progress) {
  FinishInterruptedOperation();
  const std::string from = TrimRightBlanks(oldName);
  const std::string to = TrimRightBlanks(newName);
  if (from == to) return true;
  // The journal carries the names; the progress display belongs to this run only.
  const fs::path journal = PathOf(stat_file::Journal);
  if (!WriteFileReplacing(journal, JournalText({{Kind::Rename, {from, to}}}))) {
    messages_.InfoMessage("Error creating temp file.");
    return false;
  }
  const bool done = DoRename(from, to, progress);
  std::error_code error;
  fs::remove(journal, error);
  return done;
}

bool StatisticsFiles::DeletePlayerFromFiles(const std::string& player) {
  FinishInterruptedOperation();
  return Run({{Kind::DeletePlayer, {TrimRightBlanks(player)}}});
}

bool StatisticsFiles::FilterLog(const std::function<bool(const LogFields&)>& remove) {
  return RewriteLines(
      PathOf(stat_file::Log),
      [&](const std::string&, std::string line) -> std::optional<std::string> {
        if (remove(ReadLogLine(line))) return std::nullopt;
        return line;
      },
      messages_);
}

bool StatisticsFiles::DoReset(int game, const std::string& player, bool allGames, bool allPlayers) {
  const std::string section = GameSection(game);
  if (allGames && allPlayers) {
    std::error_code error;
    fs::remove(PathOf(stat_file::Counters), error);
    fs::remove(PathOf(stat_file::Internet), error);
    fs::remove(PathOf(stat_file::Log), error);
    fs::remove(PathOf(stat_file::Scores), error);
    fs::remove(PathOf(stat_file::Totals), error);
    EnsureStatisticsFiles(player);
    return true;
  }
  const auto inScope = [&](const std::string& lineSection, std::string_view linePlayer) {
    if (IsVersionSection(lineSection)) return false;
    if (!allGames && lineSection != section) return false;
    return allPlayers || linePlayer == player;
  };
  std::set<std::string> players;
  bool done = RewriteLines(
      PathOf(stat_file::Counters),
      [&](const std::string& current, std::string line) -> std::optional<std::string> {
        const auto key = KeyOfLine(line);
        if (!key || !inScope(current, *key)) return line;
        players.insert(std::string(*key));
        return std::string(*key) + "=" + std::string(ResetCounters);
      },
      messages_);
  // The single-game counters: the player's sections (or every section) and the game's keys.
  done = RewriteLines(
             PathOf(stat_file::Internet),
             [&](const std::string& current, std::string line) -> std::optional<std::string> {
               const auto key = KeyOfLine(line);
               if (!key || key->size() != 7 || !(allPlayers || current == player)) return line;
               long long number = 0;
               if (!ParseInteger(key->substr(3), number) || (!allGames && number != game))
                 return line;
               const bool wins = key->starts_with("GW-");
               if (!wins && !key->starts_with("GL-")) return line;
               return std::string(*key) + "=" + StoredCount(*key, 0, wins, randomDigit_);
             },
             messages_) &&
         done;
  done = FilterLog([&](const LogFields& f) {
           return (allGames || f.game == game) && (allPlayers || f.player == player);
         }) &&
         done;
  done = FilterScores([&](const std::string& current, const ScoreEntry& e) {
           return inScope(current, e.player);
         }) &&
         done;
  return RecomputeTotals(players) && done;
}

bool StatisticsFiles::DoRename(const std::string& from, const std::string& to,
                               const LineProgress& progress) {
  // A name that cannot be a key of the counters file would damage it.
  if (from.empty() || !IsStorableKey(to)) return false;
  bool done = true;
  const auto replace = [&](std::string_view name, int column, const std::string& a,
                           const std::string& b) {
    const fs::path file = PathOf(name);
    if (Exists(file)) done = sectioned_.ReplaceInLines(file, column, a, b, progress) && done;
  };
  // The "=" keeps a name that begins a longer one from matching that player's lines.
  replace(stat_file::Counters, 1, from + "=", to + "=");
  replace(stat_file::Totals, 1, "[" + from + "]", "[" + to + "]");
  replace(stat_file::Internet, 1, "[" + from + "]", "[" + to + "]");
  replace(stat_file::Log, LogPlayerColumn, PlayerColumn(from), PlayerColumn(to));
  replace(stat_file::Scores, ScorePlayerColumn, PlayerColumn(from), PlayerColumn(to));
  replace(stat_file::SeriesScores, ScorePlayerColumn, PlayerColumn(from), PlayerColumn(to));
  const auto oldProgress = ProgressPath(from);
  const auto newProgress = ProgressPath(to);
  if (oldProgress && newProgress && Exists(*oldProgress)) {
    std::error_code error;
    fs::rename(*oldProgress, *newProgress, error);
    if (error) {
      messages_.InfoMessage("Error in renaming the file: " + oldProgress->string() + "\r" +
                            "to:" + " " + newProgress->string());
      done = false;
    }
  }
  return done;
}

bool StatisticsFiles::DoDelete(const std::string& player) {
  bool done = RewriteLines(
      PathOf(stat_file::Counters),
      [&](const std::string& current, std::string line) -> std::optional<std::string> {
        if (!IsVersionSection(current) && KeyOfLine(line) == player) return std::nullopt;
        return line;
      },
      messages_);
  for (std::string_view name : {stat_file::Totals, stat_file::Internet}) {
    done = RewriteLines(
               PathOf(name),
               [&](const std::string& current, std::string line) -> std::optional<std::string> {
                 if (current == player) return std::nullopt;
                 return line;
               },
               messages_) &&
           done;
  }
  done = FilterLog([&](const LogFields& f) { return f.player == player; }) && done;
  done = FilterScores([&](const std::string& current, const ScoreEntry& e) {
           return !IsVersionSection(current) && e.player == player;
         }) &&
         done;
  if (const auto progress = ProgressPath(player)) {
    std::error_code error;
    fs::remove(*progress, error);
  }
  return done;
}

bool StatisticsFiles::FilterScores(
    const std::function<bool(const std::string&, const ScoreEntry&)>& remove) {
  int rank = 0;
  std::string lastSection;
  return RewriteLines(
      PathOf(stat_file::Scores),
      [&](const std::string& current, std::string line) -> std::optional<std::string> {
        if (current != lastSection) {
          lastSection = current;
          rank = 0;
        }
        const auto entry = ParseScoreLine(line);
        if (!entry) return line;
        if (remove(current, *entry)) return std::nullopt;
        // The entries below move up.
        return ScoreRank(++rank) + line.substr(3);
      },
      messages_);
}

bool StatisticsFiles::RecomputeTotals(const std::set<std::string>& players) {
  if (players.empty()) return true;
  std::map<std::string, GameCounters> sums;
  ForEachLine(PathOf(stat_file::Counters),
              [&](const std::string& current, std::string line) -> std::optional<std::string> {
                const auto key = KeyOfLine(line);
                if (!key || IsVersionSection(current) || !players.contains(std::string(*key)))
                  return std::nullopt;
                if (const auto c = ParseCounters(line.substr(key->size() + 1))) {
                  GameCounters& sum = sums[std::string(*key)];
                  sum.played += c->played;
                  sum.won += c->won;
                  sum.totalSeconds += c->totalSeconds;
                }
                return std::nullopt;
              });
  bool done = true;
  const fs::path totals = PathOf(stat_file::Totals);
  for (const std::string& player : players) {
    const std::string last = ReadKeyValue(totals, player, LastKey).value_or("");
    done = ApplySection(totals, player, TotalsLines(sums[player], last)) && done;
  }
  return done;
}

// ---- progress, upgrade, series ----

bool StatisticsFiles::BuildProgressFile(const std::string& player) {
  const fs::path log = PathOf(stat_file::Log);
  const auto progress = ProgressPath(player);
  if (!progress || !Exists(log)) return false;
  const std::string name = TrimRightBlanks(player);
  std::string bytes;
  ForEachLine(log, [&](const std::string&, std::string line) -> std::optional<std::string> {
    const LogFields f = ReadLogLine(line);
    if (f.player != name || !f.game || !f.dayHigh || !f.dayLow) return std::nullopt;
    const int g = std::min(*f.game, 9999);
    bytes += static_cast<char>(g / 100 + 33);
    bytes += static_cast<char>(g % 100 + 33);
    bytes += static_cast<char>(*f.dayHigh + 33);
    bytes += static_cast<char>(*f.dayLow + (f.won ? 100 : 50));
    return std::nullopt;
  });
  if (!WriteFileReplacing(*progress, bytes)) {
    messages_.InfoMessage("Open error: " + progress->string());
    return false;
  }
  return true;
}

bool StatisticsFiles::UpgradeScoreFile() {
  const fs::path file = PathOf(stat_file::Scores);
  if (!Exists(file)) return false;
  const std::string version = sectioned_.ReadValue(file, VersionSection, "0000", VersionKey).value;
  if (version >= CurrentVersion) return false;
  std::string content;
  if (!ReadWholeFile(file, content)) {
    messages_.InfoMessage("Cannot open file " + file.string());
    return false;
  }
  std::string text = "[" + std::string(VersionSection) + "]" + std::string(LineEnd) +
                     std::string(VersionKey) + "=" + std::string(CurrentVersion) +
                     std::string(LineEnd) + std::string(LineEnd);
  for (const std::string& line : SplitLines(content)) {
    if (line == "[" + std::string(VersionSection) + "]" ||
        line.starts_with(std::string(VersionKey) + "="))
      continue;
    text +=
        line.starts_with('0') ? PadRight(line, ScoreLineWidth) + std::string(ScoreLineEnd) : line;
    text += LineEnd;
  }
  if (!WriteFileReplacing(file, text)) {
    messages_.InfoMessage("Error in renaming the file: " + file.string());
    return false;
  }
  return true;
}

SeriesFiles StatisticsFiles::SeriesFilesPresent(bool pick) {
  SeriesFiles result;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() >= 10 && Lower(name).starts_with("stat_e") && Lower(name).ends_with(".dat"))
      result.present = true;
  }
  if (pick) {
    for (int i = 0; i <= 99 && !result.picked; ++i) {
      const fs::path file = PathOf("Stat_e" + ZeroFilled(i, 2) + ".dat");
      if (Exists(file)) result.picked = file;
    }
  }
  if (!result.present) fs::remove(PathOf("Series_e01.dat"), error);
  return result;
}

}  // namespace quillon
