/*
 * Answers questions about one game by finding its fixed-width line in TMainGame's catalogue and
 * cutting a field out of it. A lookup by number goes through CatalogueIndex, while a lookup by
 * name scans the lines. Nothing is cached, so each call reads the catalogue as it stands, and an
 * absent game gives a neutral answer, not an error.
 */
#include "games/game_catalogue.h"

#include <algorithm>
#include <cctype>

#include "core/text.h"
#include "games/games_dat_format.h"

namespace quillon {

namespace {

// The number fields read here are three characters wide, so narrowing to int loses nothing.
int FieldNumber(std::string_view line, Field field) {
  long long value = 0;
  const std::string text = TrimLeftBlanks(TrimRightBlanks(gamesdat::FieldText(line, field)));
  return ParseInteger(text, value) ? static_cast<int>(value) : -1;
}

// The pointer leads into the catalogue itself and must not be kept across a change to it.
const std::string* CatalogueLine(const TMainGame& game, int gameNumber) {
  const int index = CatalogueIndex(game, gameNumber);
  return index < 0 ? nullptr : &game.GameCatalogue[static_cast<std::size_t>(index)];
}

std::string NameKey(std::string_view name) {
  std::string key = TrimRightBlanks(name);
  // Taking unsigned char matters: tolower is undefined for negative char values, which accented
  // letters can have.
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

std::string LineName(std::string_view line) {
  return TrimRightBlanks(gamesdat::FieldText(line, gamesdat::Name));
}

char LineChar(std::string_view line, Field field) {
  const std::string_view text = gamesdat::FieldText(line, field);
  return text.empty() ? ' ' : text.front();
}

}  // namespace

int CatalogueLineNumber(std::string_view line) { return FieldNumber(line, gamesdat::GameNumber); }

int CatalogueIndex(const TMainGame& game, int gameNumber) {
  // Refusing negatives also keeps -1, the mark of an unreadable number field, from matching such a
  // line.
  if (gameNumber < 0 || gameNumber >= FirstNonCatalogueNumber) return -1;
  const auto& lines = game.GameCatalogue;
  // Numbers and positions normally coincide; only a catalogue with gaps needs the search.
  const auto direct = static_cast<std::size_t>(gameNumber);
  if (direct < lines.size() && CatalogueLineNumber(lines[direct]) == gameNumber) return gameNumber;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (CatalogueLineNumber(lines[i]) == gameNumber) return static_cast<int>(i);
  }
  return -1;
}

std::string GameName(const TMainGame& game, int gameNumber) {
  const std::string* line = CatalogueLine(game, gameNumber);
  return line ? LineName(*line) : std::string();
}

int GameNumberOfName(const TMainGame& game, std::string_view name) {
  const std::string key = NameKey(name);
  // Without this test a blank name would match the first line whose name field is blank.
  if (key.empty()) return -1;
  for (const std::string& line : game.GameCatalogue) {
    if (NameKey(LineName(line)) == key) return CatalogueLineNumber(line);
  }
  return -1;
}

int GameTypeCode(const TMainGame& game, int gameNumber) {
  // Must come before the lookup, which finds no line for these numbers.
  if (gameNumber >= FirstNonCatalogueNumber) return NonCatalogueTypeCode;
  const std::string* line = CatalogueLine(game, gameNumber);
  return line ? FieldNumber(*line, gamesdat::TypeCode) : -1;
}

char GameNewMark(const TMainGame& game, int gameNumber) {
  const std::string* line = CatalogueLine(game, gameNumber);
  return line ? LineChar(*line, gamesdat::NewMark) : ' ';
}

bool CanPlayOnScreen(const TMainGame& game, int gameNumber, int screenWidth, std::string* refusal) {
  if (screenWidth >= gamesdat::WideScreenMinimum) return true;
  const std::string* line = CatalogueLine(game, gameNumber);
  // An unknown game is allowed, and refusal stays untouched whenever the answer is true.
  if (!line || LineChar(*line, gamesdat::WideScreen) != gamesdat::NeedsWideScreen) return true;
  if (refusal) {
    *refusal = "Your video card's display is 640x480 pixels.\rYou can't play: " + LineName(*line) +
               "\r" + "Please set your screen resolution to 800x600 pixels or higher.";
  }
  return false;
}

}  // namespace quillon
