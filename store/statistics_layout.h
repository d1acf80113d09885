#pragma once
// The statistics files of the data folder and the fixed layouts of what they hold.
//
// STAT.DAT, one section per game (the game number, 4 digits), one line per player:
//   player=PPPPPP WWWWWW SSSSSS LLLLLL MMMMMM BBBBBB TTTTTTTTTTTT HHHHHHHHHHHH
//   P games played, W games won, S the current streak (positive: wins in a row, negative: losses
//   in a row), L the longest winning streak, M the longest losing streak, B the shortest won game
//   in seconds (0 until a game is won), T the seconds played in all, H the best score (meaningful
//   once a game is played). Games lost are P - W.
//
// Stat_log.dat, one line per finished game (1-based columns):
//   3-6 month and day of the end (the two halves read by the progress file), 8-17 date
//   "YYYY-MM-DD", 19-23 time "HH:MM", 26-29 game number, 31-43 deal number, 45-51 score,
//   53-59 seconds, 61-65 moves, 82-111 player (blank-padded), 113-116 "Won " or "Lost".
//
// STAT_SCR.DAT, one section per game, its ten best scores in order:
//   001=SSSSSSS YYYY-MM-DD HH:MM:SS TTTTT PLAYER(30) DDDDDDDDDDDDD MMMMMM x
//   rank 1-3, score 5-11, date 13-22, time 24-31, seconds 33-37, player 39-68, deal 70-82,
//   moves 84-89, then " x" (a line of 89 characters and its end mark).
//
// Stat_glo.dat, one section per player: "Played", "Won", "Seconds" totals over all games and
// "Last" the date and time of the last game.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

namespace stat_file {
inline constexpr std::string_view Counters = "STAT.DAT";
inline constexpr std::string_view Totals = "Stat_glo.dat";
inline constexpr std::string_view Internet = "Stat_uni.dat";
inline constexpr std::string_view Log = "Stat_log.dat";
inline constexpr std::string_view Scores = "STAT_SCR.DAT";
inline constexpr std::string_view SeriesScores = "Series_scr.dat";
inline constexpr std::string_view ProgressPrefix = "Stat_prg_";
inline constexpr std::string_view ProgressSuffix = ".dat";
// The operation that was being carried out when the program stopped, finished at the next start.
inline constexpr std::string_view Journal = "Stat_jnl.dat";
}  // namespace stat_file

inline constexpr std::string_view VersionSection = "Version";
inline constexpr std::string_view VersionKey = "Version";
inline constexpr std::string_view TotalsVersionKey = "VOvS";
inline constexpr std::string_view CurrentVersion = "0300";
inline constexpr std::string_view ResetCounters =
    "000000 000000 000000 000000 000000 000000 000000000000 000000000000";

inline constexpr int PlayerWidth = 30;
inline constexpr int LogGameColumn = 26;
inline constexpr int LogDayColumn = 3;
inline constexpr int LogPlayerColumn = 82;
inline constexpr int LogResultColumn = 113;
inline constexpr int ScorePlayerColumn = 39;
inline constexpr int ScoreLineWidth = 89;
inline constexpr std::string_view ScoreLineEnd = " x";
inline constexpr int HiScoreCount = 10;

// Section names: the game number in four digits.
std::string GameSection(int game);

struct GameCounters {
  long long played = 0;
  long long won = 0;
  long long streak = 0;
  long long longestWinning = 0;
  long long longestLosing = 0;
  long long bestSeconds = 0;
  long long totalSeconds = 0;
  long long bestScore = 0;
  long long Lost() const { return played - won; }
  bool operator==(const GameCounters&) const = default;
};

std::string CountersText(const GameCounters& counters);
// Eight blank-separated integers; nothing when the text is anything else.
std::optional<GameCounters> ParseCounters(std::string_view text);

// When and how one game ended, in local time.
struct FinishedGame {
  int game = 0;
  std::string player;
  bool won = false;
  long long score = 0;
  long long seconds = 0;
  long long moves = 0;
  std::string dealNumber;
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The counters after one more game.
GameCounters CountersAfter(GameCounters counters, const FinishedGame& game);

std::string LogLine(const FinishedGame& game);
// The fields the program reads back from a log line; nothing where the columns are not numbers.
struct LogFields {
  std::optional<int> game;
  std::string player;  // trailing blanks removed
  bool won = false;
  std::optional<int> dayHigh, dayLow;  // columns 3-4 and 5-6
  std::optional<long long> seconds, score;
};
LogFields ReadLogLine(std::string_view line);

struct ScoreEntry {
  long long score = 0;
  std::string date;  // "YYYY-MM-DD HH:MM:SS"
  long long seconds = 0;
  std::string player;
  std::string dealNumber;
  long long moves = 0;
  bool operator==(const ScoreEntry&) const = default;
};
ScoreEntry ScoreEntryOf(const FinishedGame& game);
// The value after "001=" of a score line (rank `rank`, from 1).
std::string ScoreLineValue(const ScoreEntry& entry);
std::optional<ScoreEntry> ParseScoreLine(std::string_view line);  // the whole "001=..." line
std::string ScoreRank(int rank);

// A blank-padded 30-character name column.
std::string PlayerColumn(std::string_view player);

}  // namespace quillon
