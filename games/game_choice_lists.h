#pragma once
// What the choose-a-game dialog lists and says about a game, from the catalogue in TMainGame
// and the parameter lines of GAMES.DAT: the alphabetical list, the "[SectS]" selection, the
// members of each group, and the description of a game.
#include <optional>
#include <string>
#include <vector>

#include "core/main_game.h"
#include "games/game_types.h"

namespace quillon {

struct ChoiceGame {
  int number = 0;
  std::string name;
  int type = -1;
  char newMark = ' ';
  GameClasses classes;
};

// What the description labels show for a game.
struct GameDescription {
  std::string name;
  bool customized = false;  // numbers 8000 and above: the class labels read "Customized game"
  int decks = 0;
  std::string time, difficulty, chance,
      skill;            // the words, the chance with the reference statistics
  GameClasses classes;  // which class pictures
  std::string redeals;  // "Unlimited", or a count
};

class GameChoiceLists {
 public:
  // `gamesDatLines` are the lines of GAMES.DAT as stored.
  GameChoiceLists(const TMainGame& game, const std::vector<std::string>& gamesDatLines);

  // One line per game: name padded to 50, type code (3 digits), number (3 digits), the
  // "new game" mark; sorted, which sorts by name.
  const std::vector<std::string>& AllGamesLines() const { return allGamesLines_; }
  // The game numbers of the sorted lines.
  const std::vector<int>& Alphabetical() const { return alphabetical_; }
  // The games of "[SectS]" by name.
  std::vector<int> Selected() const;
  // By name: the games of a type, of a feature group, the games marked new.
  std::vector<int> OfType(int typeCode) const;
  std::vector<int> InFeatureGroup(int groupTag) const;
  std::vector<int> NewGames() const;

  const ChoiceGame* Find(int number) const;
  // Nothing for a number that no game of the catalogue has.
  std::optional<GameDescription> Describe(int number) const;

 private:
  std::optional<int> Parameter(int number, int parameter) const;
  template <class Keep>
  std::vector<int> ByName(Keep keep) const;

  const TMainGame& game_;
  std::vector<std::string> parameterLines_;
  std::vector<std::string> selectionLines_;
  std::vector<ChoiceGame> games_;  // in catalogue order
  std::vector<std::string> allGamesLines_;
  std::vector<int> alphabetical_;
};

// "#0.#": the percentage with at most one decimal and no trailing zero.
std::string PercentText(double percent);

}  // namespace quillon
