/*
 * Builds the choose-a-game lists once, in the constructor, and answers later queries from them.
 * Catalogue lines become ChoiceGame entries, which get their classes from the parameter lines and
 * are then sorted by name. The group queries all filter that sorted order through ByName, so their
 * results are alphabetical too. Describe combines an entry with further parameters read on demand,
 * so the TMainGame must outlive this object and keep its catalogue order.
 */
#include "games/game_choice_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game_params.h"
#include "core/text.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"
#include "games/games_dat_format.h"

namespace quillon {

namespace {
constexpr int NameWidth = 50;
constexpr int CodeWidth = 3;
constexpr int CardsInADeck = 52;
constexpr std::string_view CustomizedWord = "Customized game";
}  // namespace

std::string PercentText(double percent) {
  // Rounding first sends halves away from zero: 12.25 becomes 123 tenths and prints as 12.3. A
  // value such as 12.96 becomes 13.0 and loses its ".0" below.
  const double rounded = std::round(percent * 10.0) / 10.0;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", rounded);
  std::string out = text;
  if (out.ends_with(".0")) out.resize(out.size() - 2);
  return out;
}

GameChoiceLists::GameChoiceLists(const TMainGame& game,
                                 const std::vector<std::string>& gamesDatLines)
    : game_(game),
      parameterLines_(SectionLines(gamesDatLines, gamesdat::ParameterSection)),
      selectionLines_(SectionLines(gamesDatLines, gamesdat::SelectionSection)) {
  for (const std::string& line : game.GameCatalogue) {
    const int number = CatalogueLineNumber(line);
    // Drops lines whose number field is unreadable, which CatalogueLineNumber reports as -1.
    if (number < 0 || number >= FirstNonCatalogueNumber) continue;
    ChoiceGame entry{
        number, GameName(game, number), GameTypeCode(game, number), GameNewMark(game, number), {}};
    games_.push_back(std::move(entry));
  }
  for (ChoiceGame& entry : games_) {
    // The order must follow the members of GameClasses: time, difficulty, skill, chance. A missing
    // parameter stays -1, which yields an empty word and no feature group.
    entry.classes = {Parameter(entry.number, gp::TimeClass).value_or(-1),
                     Parameter(entry.number, gp::DifficultyClass).value_or(-1),
                     Parameter(entry.number, gp::SkillClass).value_or(-1),
                     Parameter(entry.number, gp::ChanceClass).value_or(-1)};
  }
  std::vector<std::pair<std::string, int>> lines;
  for (const ChoiceGame& entry : games_) {
    // Game 7 of type 12 named Golf gives the name padded to 50, then 012007 and its mark. The
    // fixed width makes the name decide the order before the codes do.
    lines.emplace_back(PadRight(entry.name, NameWidth) + ZeroFilled(entry.type, CodeWidth) +
                           ZeroFilled(entry.number, CodeWidth) + entry.newMark,
                       entry.number);
  }
  std::sort(lines.begin(), lines.end());
  // Both vectors are filled in step, so index i of one belongs to index i of the other.
  for (auto& [line, number] : lines) {
    allGamesLines_.push_back(std::move(line));
    alphabetical_.push_back(number);
  }
}

std::optional<int> GameChoiceLists::Parameter(int number, int parameter) const {
  // Parameter values are stored by catalogue position, not by game number, hence the translation.
  return ReadSingleParameter(parameterLines_, CatalogueIndex(game_, number), parameter);
}

const ChoiceGame* GameChoiceLists::Find(int number) const {
  const auto found = std::find_if(games_.begin(), games_.end(),
                                  [&](const ChoiceGame& g) { return g.number == number; });
  return found == games_.end() ? nullptr : &*found;
}

template <class Keep>
std::vector<int> GameChoiceLists::ByName(Keep keep) const {
  std::vector<int> numbers;
  for (int number : alphabetical_) {
    // Find cannot return null here, because every number in alphabetical_ was taken from games_.
    if (keep(*Find(number))) numbers.push_back(number);
  }
  return numbers;
}

std::vector<int> GameChoiceLists::Selected() const {
  const std::vector<int> listed = SelectedGameNumbers(selectionLines_);
  // Filtering the sorted list drops listed numbers the catalogue lacks, and a number repeated in
  // the section adds nothing.
  return ByName([&](const ChoiceGame& g) {
    return std::find(listed.begin(), listed.end(), g.number) != listed.end();
  });
}

std::vector<int> GameChoiceLists::OfType(int typeCode) const {
  return ByName([&](const ChoiceGame& g) { return g.type == typeCode; });
}

std::vector<int> GameChoiceLists::InFeatureGroup(int groupTag) const {
  return ByName([&](const ChoiceGame& g) {
    const std::vector<int> tags = FeatureGroupsOf(g.classes);
    return std::find(tags.begin(), tags.end(), groupTag) != tags.end();
  });
}

std::vector<int> GameChoiceLists::NewGames() const {
  return ByName([](const ChoiceGame& g) { return g.newMark == '1'; });
}

std::optional<GameDescription> GameChoiceLists::Describe(int number) const {
  GameDescription d;
  // Customized games have no entry, so they are answered before Find; name, decks and redeals keep
  // their defaults.
  if (number >= FirstNonCatalogueNumber) {
    d.customized = true;
    d.time = d.difficulty = d.chance = d.skill = CustomizedWord;
    return d;
  }
  const ChoiceGame* entry = Find(number);
  if (entry == nullptr) return std::nullopt;
  d.name = entry->name;
  d.classes = entry->classes;
  const int cards = Parameter(number, gp::Cards).value_or(0);
  // Rounds to whole decks: 104 cards give 2, and a short pack of 32 gives 1.
  d.decks = static_cast<int>(std::lround(static_cast<double>(cards) / CardsInADeck));
  d.time = TimeWord(d.classes.time);
  d.difficulty = DifficultyWord(d.classes.difficulty);
  d.skill = SkillWord(d.classes.skill);
  d.chance = ChanceWord(d.classes.chance);
  const int won = Parameter(number, gp::ReferenceWon).value_or(0);
  const int played = Parameter(number, gp::ReferencePlayed).value_or(0);
  // Avoids dividing by zero and leaves the bare chance word. With 1 won in 30 the text added is "
  // (1 in 30  -  3.3%)".
  if (played != 0) {
    d.chance += " (" + std::to_string(won) + " in " + std::to_string(played) + "  -  " +
                PercentText(100.0 * won / played) + "%)";
  }
  const int passes = Parameter(number, gp::StockPasses).value_or(0);
  // The first pass is no redeal, so 3 passes read as 2; both 1 and 0 read as 0.
  d.redeals = passes == -1 ? "Unlimited" : std::to_string(passes > 0 ? passes - 1 : 0);
  return d;
}

}  // namespace quillon
