/*
 * Translates type codes, group tags and class indexes into the table rows, tags and words used to
 * group and describe games. Type lookups search the fixed GameTypes table, while feature groups
 * come from a game's four class indexes. The word arrays, the family tree and the tag lists in
 * FeatureGroupsOf describe the same classes and must be changed together.
 */
#include "games/game_types.h"

#include <algorithm>

namespace quillon {

namespace {
// The position in each of these arrays is the class index, so the order differs from the tree's,
// which shows Quick first.
constexpr std::array<std::string_view, 3> TimeWords{"Long", "Medium", "Quick"};
constexpr std::array<std::string_view, 3> DifficultyWords{"Easy", "Medium", "Hard"};
constexpr std::array<std::string_view, 5> ChanceWords{"Very high", "High", "Medium", "Low",
                                                      "Very low"};
constexpr std::array<std::string_view, 5> SkillWords{"Difficult", "Mostly skill", "Moderate",
                                                     "Mostly chance", "Chance only"};

template <std::size_t N>
std::string_view WordAt(const std::array<std::string_view, N>& words, int index) {
  // Also catches -1, the value of a class that was never set.
  if (index < 0 || index >= static_cast<int>(N)) return {};
  return words[static_cast<std::size_t>(index)];
}

// The tag of class `index` within a family: the tags are listed per class index.
int TagOf(const std::vector<int>& tagsByIndex, int index) {
  // Zero can stand for no group because the real feature tags are all negative.
  if (index < 0 || index >= static_cast<int>(tagsByIndex.size())) return 0;
  return tagsByIndex[static_cast<std::size_t>(index)];
}
}  // namespace

std::optional<GameType> FindGameType(int typeCode) {
  const auto row = std::find_if(GameTypes.begin(), GameTypes.end(),
                                [&](const GameType& t) { return t.typeCode == typeCode; });
  if (row == GameTypes.end()) return std::nullopt;
  return *row;
}

std::optional<GameType> FindGameTypeGroup(int groupTag) {
  // The customized games row carries tag 0, so without this test a search for no group would find
  // it.
  if (groupTag == 0) return std::nullopt;
  const auto row = std::find_if(GameTypes.begin(), GameTypes.end(),
                                [&](const GameType& t) { return t.groupTag == groupTag; });
  if (row == GameTypes.end()) return std::nullopt;
  return *row;
}

const std::vector<FeatureFamily>& FeatureFamilies() {
  // Built on the first call and kept, so the returned reference stays valid. The groups are in
  // display order, not in class index order.
  static const std::vector<FeatureFamily> families = {
      {-2030, "by Game Time", {{-203010, "Quick"}, {-203020, "Medium"}, {-203030, "Long"}}},
      {-2040, "by Difficulty Level", {{-204010, "Easy"}, {-204020, "Medium"}, {-204030, "Hard"}}},
      {-2050,
       "by Skill or Chance",
       {{-205050, "Chance only"},
        {-205040, "Mostly chance"},
        {-205030, "Moderate"},
        {-205020, "Mostly skill"},
        {-205010, "Difficult"}}},
      {-2060,
       "by Chance of Winning",
       {{-206010, "Very low"},
        {-206020, "Low"},
        {-206030, "Medium"},
        {-206040, "High"},
        {-206050, "Very high"}}},
  };
  return families;
}

std::vector<int> FeatureGroupsOf(const GameClasses& classes) {
  // Class indexes count from long, easy, difficult and very high.
  static const std::vector<int> time{-203030, -203020, -203010};
  static const std::vector<int> difficulty{-204010, -204020, -204030};
  static const std::vector<int> skill{-205010, -205020, -205030, -205040, -205050};
  // Runs backwards because index 0 means very high, whose tag is the last of its family.
  static const std::vector<int> chance{-206050, -206040, -206030, -206020, -206010};
  std::vector<int> tags;
  // Classes 2, 0, 4 and -1 give -203010 (Quick), -204010 (Easy) and -205050 (Chance only), with no
  // chance tag.
  for (int tag : {TagOf(time, classes.time), TagOf(difficulty, classes.difficulty),
                  TagOf(skill, classes.skill), TagOf(chance, classes.chance)}) {
    if (tag != 0) tags.push_back(tag);
  }
  return tags;
}

std::string_view TimeWord(int index) { return WordAt(TimeWords, index); }
std::string_view DifficultyWord(int index) { return WordAt(DifficultyWords, index); }
std::string_view ChanceWord(int index) { return WordAt(ChanceWords, index); }
std::string_view SkillWord(int index) { return WordAt(SkillWords, index); }

}  // namespace quillon
