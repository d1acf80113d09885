/*
 * Turns finished games, player counters and score entries into fixed-width text and reads that
 * text back, without touching a file itself. A finished game goes through CountersAfter and
 * CountersText for the counters, LogLine for the log, and ScoreEntryOf and ScoreLineValue for the
 * score list. The writers place log and score columns by the order and width of what they append,
 * while the readers use column numbers, so a changed width must be changed on both sides. Values
 * are capped before they are written, because one digit too many would shift the columns behind
 * it.
 */
#include "store/statistics_layout.h"

#include <algorithm>
#include <vector>

#include "core/text.h"

namespace quillon {

namespace {
constexpr int SixDigits = 6;
constexpr int TwelveDigits = 12;
constexpr long long SixDigitMax = 999999;
// One digit less than the field width, which leaves a column for the minus sign of a losing
// streak.
constexpr long long SignedSixDigitMax = 99999;
constexpr long long TwelveDigitMax = 999999999999;

long long Capped(long long value, long long limit) { return std::clamp(value, -limit, limit); }

std::string Field(long long value, int width, long long limit) {
  return ZeroFilled(Capped(value, limit), width);
}

std::string TwoDigits(int value) { return ZeroFilled(std::clamp(value, 0, 99), 2); }

std::string DateText(const FinishedGame& game) {
  return ZeroFilled(std::clamp(game.year, 0, 9999), 4) + "-" + TwoDigits(game.month) + "-" +
         TwoDigits(game.day);
}

// Columns `first`..`first + width - 1` of a line; shorter when the line ends before.
std::string_view Columns(std::string_view line, int first, int width) {
  // Columns count from 1, so column 5 is index 4.
  const auto at = static_cast<std::size_t>(first - 1);
  if (at >= line.size()) return {};
  return line.substr(at, static_cast<std::size_t>(width));
}

std::optional<long long> Number(std::string_view text) {
  long long value = 0;
  if (!ParseInteger(TrimRightBlanks(TrimLeftBlanks(text)), value)) return std::nullopt;
  return value;
}

std::optional<int> TwoDigitNumber(std::string_view line, int first) {
  const std::string_view text = Columns(line, first, 2);
  // Both characters must be digits: unlike Number, this takes no blank or sign, so a short or
  // damaged field gives nothing.
  if (text.size() != 2 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return (text[0] - '0') * 10 + (text[1] - '0');
}
}  // namespace

std::string GameSection(int game) { return ZeroFilled(game, 4); }

std::string PlayerColumn(std::string_view player) { return PadRight(player, PlayerWidth); }

std::string CountersText(const GameCounters& c) {
  return Field(c.played, SixDigits, SixDigitMax) + " " + Field(c.won, SixDigits, SixDigitMax) +
         " " + Field(c.streak, SixDigits, SignedSixDigitMax) + " " +
         Field(c.longestWinning, SixDigits, SixDigitMax) + " " +
         Field(c.longestLosing, SixDigits, SixDigitMax) + " " +
         Field(c.bestSeconds, SixDigits, SixDigitMax) + " " +
         Field(c.totalSeconds, TwelveDigits, TwelveDigitMax) + " " +
         Field(c.bestScore, TwelveDigits, TwelveDigitMax / 10);
}

// Splits at runs of blanks, not at columns, so unpadded numbers are read too. The order must match
// CountersText, and a word that is no number or a count other than eight rejects the whole text.
std::optional<GameCounters> ParseCounters(std::string_view text) {
  std::vector<long long> values;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', at), text.size());
    long long value = 0;
    if (!ParseInteger(text.substr(at, end - at), value)) return std::nullopt;
    values.push_back(value);
    at = end;
  }
  if (values.size() != 8) return std::nullopt;
  return GameCounters{values[0], values[1], values[2], values[3],
                      values[4], values[5], values[6], values[7]};
}

GameCounters CountersAfter(GameCounters c, const FinishedGame& game) {
  // Taken before the increment: a first score of -50 must become the best score, which a
  // comparison with the initial 0 would prevent.
  const bool first = c.played <= 0;
  ++c.played;
  if (game.won) {
    ++c.won;
    // The sign tells wins from losses. After three wins a loss turns 3 into -1, the next loss
    // gives -2, and a win then starts again at 1.
    c.streak = c.streak > 0 ? c.streak + 1 : 1;
    c.longestWinning = std::max(c.longestWinning, c.streak);
    // Zero stands for no winning time yet, so a win in 0 seconds is stored as 1.
    if (c.bestSeconds <= 0 || game.seconds < c.bestSeconds)
      c.bestSeconds = std::max(game.seconds, 1LL);
  } else {
    c.streak = c.streak < 0 ? c.streak - 1 : -1;
    c.longestLosing = std::max(c.longestLosing, -c.streak);
  }
  c.totalSeconds += std::max(game.seconds, 0LL);
  c.bestScore = first ? game.score : std::max(c.bestScore, game.score);
  return c;
}

std::string LogLine(const FinishedGame& game) {
  std::string line = "  ";
  line += TwoDigits(game.month) + TwoDigits(game.day) + " ";
  line += DateText(game) + " ";
  line += TwoDigits(game.hour) + ":" + TwoDigits(game.minute) + "  ";
  line += ZeroFilled(std::clamp(game.game, 0, 9999), 4) + " ";
  line += PadRight(game.dealNumber, 13) + " ";
  line += Field(game.score, 7, 999999) + " ";
  line += Field(game.seconds, 7, 9999999) + " ";
  line += Field(game.moves, 5, 99999) + " ";
  // With a deal number that fits its 13 columns, 66 characters are written by now. LogPlayerColumn
  // must therefore be at least 67, or the count of blanks would turn negative.
  line += std::string(LogPlayerColumn - 1 - static_cast<int>(line.size()), ' ');
  line += PlayerColumn(game.player) + " ";
  line += game.won ? "Won " : "Lost";
  return line;
}

LogFields ReadLogLine(std::string_view line) {
  LogFields fields;
  if (const auto game = Number(Columns(line, LogGameColumn, 4)); game && *game >= 0) {
    fields.game = static_cast<int>(*game);
  }
  fields.player = TrimRightBlanks(Columns(line, LogPlayerColumn, PlayerWidth));
  // Anything but "Won" counts as lost, even a line that ends before this column.
  fields.won = Columns(line, LogResultColumn, 3) == "Won";
  fields.dayHigh = TwoDigitNumber(line, LogDayColumn);
  fields.dayLow = TwoDigitNumber(line, LogDayColumn + 2);
  fields.score = Number(Columns(line, 45, 7));
  fields.seconds = Number(Columns(line, 53, 7));
  return fields;
}

ScoreEntry ScoreEntryOf(const FinishedGame& game) {
  ScoreEntry entry;
  entry.score = Capped(game.score, 999999);
  entry.date = DateText(game) + " " + TwoDigits(game.hour) + ":" + TwoDigits(game.minute) + ":" +
               TwoDigits(game.second);
  entry.seconds = std::clamp(game.seconds, 0LL, 99999LL);
  entry.player = TrimRightBlanks(PadRight(game.player, PlayerWidth));
  entry.dealNumber = game.dealNumber;
  entry.moves = std::clamp(game.moves, 0LL, 999999LL);
  return entry;
}

std::string ScoreRank(int rank) { return ZeroFilled(rank, 3); }

std::string ScoreLineValue(const ScoreEntry& e) {
  std::string value = ZeroFilled(Capped(e.score, 999999), 7) + " " + PadRight(e.date, 19) + " " +
                      ZeroFilled(std::clamp(e.seconds, 0LL, 99999LL), 5) + " " +
                      PlayerColumn(e.player) + " " + PadRight(e.dealNumber, 13) + " " +
                      ZeroFilled(std::clamp(e.moves, 0LL, 999999LL), 6);
  // The value starts at column 5 of the finished line, behind a rank and its equals sign such as
  // "007=", hence the 4 taken off the width.
  return PadRight(value, ScoreLineWidth - 4) + std::string(ScoreLineEnd);
}

std::optional<ScoreEntry> ParseScoreLine(std::string_view line) {
  // Accepts "007=" but not "100=", since the rank must begin with 0.
  if (!line.starts_with('0') || line.size() < 4 || line[3] != '=') return std::nullopt;
  ScoreEntry entry;
  const auto score = Number(Columns(line, 5, 7));
  const auto seconds = Number(Columns(line, 33, 5));
  const auto moves = Number(Columns(line, 84, 6));
  // Score and seconds are required, while missing or unreadable moves become 0.
  if (!score || !seconds) return std::nullopt;
  entry.score = *score;
  entry.date = TrimRightBlanks(Columns(line, 13, 19));
  entry.seconds = *seconds;
  entry.player = TrimRightBlanks(Columns(line, ScorePlayerColumn, PlayerWidth));
  entry.dealNumber = TrimRightBlanks(Columns(line, 70, 13));
  entry.moves = moves.value_or(0);
  return entry;
}

}  // namespace quillon
