/*
 * Turns the lines of GAMES.DAT into the list of offered games and the parameter set of the
 * configured one, handing failures back as message text. ReadCatalogue comes first: it fills the
 * list in which LoadGameParameters then looks up the game number held in the table, and the index
 * found there chooses the value field on every parameter line. Both read the file afresh and write
 * to the table only after their checks have passed, so a refusal leaves it untouched. The loaded
 * parameters are also kept as a backup, from which RestoreGameParamsBackup copies back two ranges.
 */
#include "games/catalogue_reader.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "core/text.h"
#include "games/game_catalogue.h"
#include "games/games_dat_format.h"
#include "games/line_scramble.h"

namespace quillon {

namespace {

// Parameters that a deal changes and a further deal of the same game puts back.
constexpr int BackupRanges[][2] = {{gp::TableauBaseRank, gp::TableauBaseRank + 39},
                                   {gp::FoundationBaseRank, gp::FoundationBaseRank + 15}};

// One "\r" before the "\n" is dropped, so "a\r\nb" gives "a" and "b". A line break at the very end
// adds no empty line, because start then equals the size and the loop stops; empty lines in
// between are kept.
std::vector<std::string> SplitLines(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::size_t length = end - start;
    if (length > 0 && content[start + length - 1] == '\r') --length;
    lines.emplace_back(content, start, length);
    start = end + 1;
  }
  return lines;
}

std::optional<long long> Integer(std::string_view text) {
  long long value = 0;
  if (!ParseInteger(TrimLeftBlanks(TrimRightBlanks(text)), value)) return std::nullopt;
  return value;
}

std::optional<std::int16_t> ParameterValue(std::string_view storedField) {
  const auto value = Integer(LineUnscramble(storedField));
  // The range is tested on the wide value, before the narrowing cast, which would turn 32768 into
  // -32768 instead of reporting it.
  if (!value || *value < std::numeric_limits<std::int16_t>::min() ||
      *value > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(*value);
}

std::string BadLineMessage(std::size_t sectionLine, std::string_view what) {
  return "GAMES.DAT is damaged: line " + std::to_string(sectionLine + 1) + " of section " +
         std::string(gamesdat::ParameterSection) + " " + std::string(what) + ".";
}

// Sets the parameter that one "[Sect2]" line carries; the error text when it cannot be read.
std::optional<std::string> LoadParameterLine(GameParams& params, std::string_view line,
                                             std::size_t sectionLine, int catalogueIndex) {
  // The parameter number stands in plain text, while ParameterValue unscrambles the value field.
  // The bounds test has to come before the assignment below, where the number is the index into
  // params.
  const auto number = Integer(gamesdat::FieldText(line, gamesdat::ParameterNumber));
  if (!number || *number < 0 || *number >= GameParamCount) {
    return BadLineMessage(sectionLine, "does not start with a parameter number");
  }
  const std::string_view field = gamesdat::FieldText(line, gamesdat::ValueField(catalogueIndex));
  const auto value = ParameterValue(field);
  if (!value) {
    return BadLineMessage(sectionLine, "(parameter " + std::to_string(*number) +
                                           ") has no number for game column " +
                                           std::to_string(catalogueIndex + 1));
  }
  params[static_cast<std::size_t>(*number)] = *value;
  return std::nullopt;
}

std::string DamagedMessage(const std::string& what) {
  return "GAMES.DAT is damaged: " + what + ".";
}

int HeaderCount(const std::vector<std::string>& lines, std::string_view header) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return std::string_view(line).starts_with(header);
  }));
}

// The check section, when the file has one, holds the check of every line before it.
std::optional<std::string> CheckFails(const std::vector<std::string>& lines) {
  const auto header = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return std::string_view(line).starts_with(gamesdat::CheckSection);
  });
  if (header == lines.end()) return std::nullopt;
  const std::vector<std::string> before(lines.begin(), header);
  // The first test covers a header that is the last line of the file: it has no check line to
  // compare and counts as damage, whereas a file without the section has already passed.
  if (header + 1 != lines.end() && *(header + 1) == gamesdat::CheckLine(before))
    return std::nullopt;
  return DamagedMessage("its lines do not match the check in section " +
                        std::string(gamesdat::CheckSection));
}

// The file's shape is what the catalogue compiler writes: each section once and one line for
// every parameter, in order.
std::optional<std::string> ShapeDamage(const std::vector<std::string>& lines) {
  for (std::string_view header : {gamesdat::CatalogueSection, gamesdat::ParameterSection}) {
    if (HeaderCount(lines, header) != 1) {
      return DamagedMessage("it needs the section " + std::string(header) + " once");
    }
  }
  for (std::string_view header : {gamesdat::SelectionSection, gamesdat::CheckSection}) {
    if (HeaderCount(lines, header) > 1) {
      return DamagedMessage("the section " + std::string(header) + " appears twice");
    }
  }
  const std::vector<std::string> parameters = SectionLines(lines, gamesdat::ParameterSection);
  // The line at index p - FirstParameter must carry the number p, the order ReadSingleParameter
  // relies on when it picks a line by position alone. A missing line or an unreadable number gives
  // an empty optional, which never equals p and so is reported in the same way.
  for (int p = gamesdat::FirstParameter; p <= gamesdat::LastParameter; ++p) {
    const auto at = static_cast<std::size_t>(p - gamesdat::FirstParameter);
    const auto number =
        at < parameters.size()
            ? Integer(gamesdat::FieldText(parameters[at], gamesdat::ParameterNumber))
            : std::nullopt;
    if (number != p) return BadLineMessage(at, "is not the line of parameter " + std::to_string(p));
  }
  if (parameters.size() != static_cast<std::size_t>(gamesdat::LastParameter)) {
    return BadLineMessage(static_cast<std::size_t>(gamesdat::LastParameter),
                          "is one line too many");
  }
  return std::nullopt;
}

// A damaged file is never played: its shape first, then the check of every line.
std::optional<std::string> DamageIn(const std::vector<std::string>& lines) {
  if (auto damage = ShapeDamage(lines)) return damage;
  return CheckFails(lines);
}

}  // namespace

std::string MissingCatalogueMessage(const std::filesystem::path& gamesDat) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(gamesDat, error);
  if (error) full = gamesDat;
  return "Cannot find file:\r" + full.string() + "\r" +
         "Copy the file into the directory that above is specified" + "\r" +
         "or reinstall the program.";
}

std::optional<std::vector<std::string>> ReadGamesDatLines(const std::filesystem::path& gamesDat) {
  std::error_code error;
  // The error_code overload reports a file system failure without throwing, and a folder of that
  // name is turned away. An empty file still gives an empty list, which ShapeDamage then reports
  // as damaged rather than missing.
  if (!std::filesystem::is_regular_file(gamesDat, error)) return std::nullopt;
  std::ifstream in(gamesDat, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return SplitLines(content.str());
}

std::optional<std::string> ReadCatalogue(Table& table, const std::filesystem::path& gamesDat) {
  const auto lines = ReadGamesDatLines(gamesDat);
  if (!lines) return MissingCatalogueMessage(gamesDat);
  if (auto damage = DamageIn(*lines)) return damage;
  std::vector<std::string> offered;
  for (const std::string& stored : SectionLines(*lines, gamesdat::CatalogueSection)) {
    std::string plain = LineUnscramble(stored);
    const std::string_view availability = gamesdat::FieldText(plain, gamesdat::Availability);
    // The list keeps the unscrambled line. availability is a view into plain, so it must not be
    // used after the move.
    if (!availability.empty() && gamesdat::IsOffered(availability.front())) {
      offered.push_back(std::move(plain));
    }
  }
  table.mainGame.GameCatalogue = std::move(offered);
  // This has to follow the assignment, since the configured game is looked up in the new list.
  CheckConfiguredGame(table);
  return std::nullopt;
}

void CheckConfiguredGame(Table& table) {
  const auto number = Integer(table.Read(pos::GameNumber));
  // A negative number is left alone together with the game name; text that is no number goes on
  // and is reset like a game that is not listed.
  if (number && *number < 0) return;
  if (number && !GameName(table.mainGame, static_cast<int>(*number)).empty()) return;
  table.Write(pos::GameNumber, ZeroFilled(-1, pos::GameNumber.width));
  table.Write(pos::GameName, "");
}

std::optional<std::string> LoadGameParameters(Table& table, const std::filesystem::path& gamesDat) {
  const auto number = Integer(table.Read(pos::GameNumber));
  const int catalogueIndex =
      number ? CatalogueIndex(table.mainGame, static_cast<int>(*number)) : -1;
  if (catalogueIndex < 0) {
    return "Game number " + (number ? std::to_string(*number) : table.Read(pos::GameNumber)) +
           " is not in the catalogue.";
  }
  const auto lines = ReadGamesDatLines(gamesDat);
  if (!lines) return MissingCatalogueMessage(gamesDat);
  // The shape is tested before the values are parsed and the check only afterwards, so an
  // unreadable value is reported with its line and parameter instead of as a failed check of the
  // whole file.
  if (auto damage = ShapeDamage(*lines)) return damage;
  // Every parameter comes from the file, nothing of the game loaded before; a file that cannot
  // be read whole leaves the table as it was.
  GameParams params{};
  const std::vector<std::string> parameterLines = SectionLines(*lines, gamesdat::ParameterSection);
  for (std::size_t i = 0; i < parameterLines.size(); ++i) {
    if (auto error = LoadParameterLine(params, parameterLines[i], i, catalogueIndex)) return error;
  }
  if (auto damage = CheckFails(*lines)) return damage;
  table.gameParams = params;
  table.gameParamsBackup = params;
  return std::nullopt;
}

void RestoreGameParamsBackup(Table& table) {
  // Both ends of a range belong to it, hence the + 1 below: 40 and 16 values are copied, and the
  // other parameters keep what they hold now.
  for (const auto& [first, last] : BackupRanges) {
    std::copy(table.gameParamsBackup.begin() + first, table.gameParamsBackup.begin() + last + 1,
              table.gameParams.begin() + first);
  }
}

std::optional<int> ReadSingleParameter(const std::vector<std::string>& parameterLines,
                                       int catalogueIndex, int parameter) {
  if (parameter < 1 || catalogueIndex < 0) return std::nullopt;
  // Parameter 97 is taken from index 96 without a look at the number in the line itself, so the
  // caller must pass the section's lines complete and in order.
  const auto line = static_cast<std::size_t>(parameter - 1);
  if (line >= parameterLines.size()) return std::nullopt;
  const auto value = ParameterValue(
      gamesdat::FieldText(parameterLines[line], gamesdat::ValueField(catalogueIndex)));
  if (!value) return std::nullopt;
  return *value;
}

std::vector<int> SelectedGameNumbers(const std::vector<std::string>& selectionLines) {
  std::vector<int> numbers;
  for (const std::string& stored : selectionLines) {
    const auto number = Integer(LineUnscramble(stored));
    // Negative numbers and those from FirstNonCatalogueNumber upward are skipped too; a number
    // listed twice is returned twice.
    if (number && *number >= 0 && *number < FirstNonCatalogueNumber)
      numbers.push_back(static_cast<int>(*number));
  }
  return numbers;
}

}  // namespace quillon
