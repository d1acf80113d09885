#pragma once
// How the choose-a-game dialog and the help contents group the games: the 27 game types with
// their group tags, captions and pictures, the feature groups filled from each game's class
// parameters, and the words that describe a class.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace quillon {

struct GameType {
  int groupTag;              // 0: no group
  int typeCode;              // the catalogue line's type code
  std::string_view caption;  // the group's caption; empty for no group
  std::string_view picture;  // the base name of its tree pictures ("_WIN" ... appended)
};

inline constexpr std::array<GameType, 27> GameTypes{{
    {-202005, 12, "Baker's Dozen type", "TREE5_BAKERSDOZEN_TYPE"},
    {-202010, 2, "Canfield type", "TREE5_CANFIELD_TYPE"},
    {-202015, 11, "Fan games type", "TREE5_FAN_TYPE"},
    {-202020, 3, "Forty Thieves type", "TREE5_FORTYTHIEVES_TYPE"},
    {-202025, 4, "FreeCell type", "TREE5_FREECELL_TYPE"},
    {-202030, 5, "Klondike type", "TREE5_KLONDIKE_TYPE"},
    {-202035, 6, "Pairing games type", "TREE5_PAIRING_TYPE"},
    {-202040, 13, "Row games type", "TREE5_ROW_TYPE"},
    {-202045, 7, "Simple games type", "TREE5_SIMPLEGAMES_TYPE"},
    {-202050, 8, "Spider type", "TREE5_SPIDER_TYPE"},
    {-202055, 9, "One-Deck games type", "TREE5_1DECK_TYPE"},
    {-202060, 10, "Two-Deck games type", "TREE5_2DECK_TYPE"},
    {-202070, 14, "Puzzle games type", "TREE5_PUZZLE_TYPE"},
    {-202080, 15, "Adding games type", "TREE5_ADDITION_TYPE"},
    {-202090, 16, "Memory games type", "TREE5_MEMORY_TYPE"},
    {-202100, 17, "Beleaguered Castle type", "TREE5_BELEAGUEREDCASTLE_TYPE"},
    {-202110, 18, "Queen of Italy type", "TREE5_QUEENOFITALY_TYPE"},
    {-202120, 19, "Yukon type", "TREE5_YUKON_TYPE"},
    {-202130, 20, "Mathematical games", "TREE5_MATHEMATICAL_TYPE"},
    {-202140, 21, "Sir Tommy type", "TREE5_SIRTOMMY_TYPE"},
    {-202150, 22, "Non-Builders games", "TREE5_NONBUILDERS_TYPE"},
    {0, 800, "", "TREE5_CUSTOMIZED_GAMES"},
    {-202160, 23, "Stripped Deck games type", "TREE5_STRIPPEDDECK_TYPE"},
    {-202170, 24, "Four Seasons type", "TREE5_FOURSEASONS_TYPE"},
    {-202180, 25, "Faerie Queen type", "TREE5_FAERIEQUEEN_TYPE"},
    {-202190, 26, "Flower Garden type", "TREE5_FLOWERGARDEN_TYPE"},
    {-202200, 27, "Sly Fox type", "TREE5_SLYFOX_TYPE"},
}};

// The row of a type code; nothing for a code no row has.
std::optional<GameType> FindGameType(int typeCode);
// The row of a group tag; nothing for a tag no type group has.
std::optional<GameType> FindGameTypeGroup(int groupTag);

// Tags of the fixed group tree.
namespace group_tag {
inline constexpr int Placeholder = -1;
inline constexpr int HowToCustomize = -3;
inline constexpr int GameType = -2020;
inline constexpr int ByGameTime = -2030;
inline constexpr int ByDifficulty = -2040;
inline constexpr int BySkill = -2050;
inline constexpr int ByChance = -2060;
inline constexpr int CustomizedGames = -2070;
inline constexpr int NewGames = -2080;
inline constexpr int OtherGroups = -2090;
inline constexpr int OriginalGames = -209010;
inline constexpr int GamesForChildren = -209020;
}  // namespace group_tag

// The class parameters of a game that sort it into the feature groups.
struct GameClasses {
  int time = -1;        // 0 long, 1 medium, 2 quick
  int difficulty = -1;  // 0 easy, 1 medium, 2 hard
  int skill = -1;       // 0 difficult ... 4 chance only
  int chance = -1;      // 0 very high ... 4 very low
};

struct FeatureGroup {
  int tag;
  std::string_view caption;
};

struct FeatureFamily {
  int tag;
  std::string_view caption;
  std::vector<FeatureGroup> groups;  // in the order the tree shows them
};

// "by Game Time", "by Difficulty Level", "by Skill or Chance", "by Chance of Winning".
const std::vector<FeatureFamily>& FeatureFamilies();
// The feature groups (one per family) a game with these classes belongs to.
std::vector<int> FeatureGroupsOf(const GameClasses& classes);

// The words of the description labels, by class index; empty for an index out of range.
std::string_view TimeWord(int index);
std::string_view DifficultyWord(int index);
std::string_view ChanceWord(int index);
std::string_view SkillWord(int index);

}  // namespace quillon
