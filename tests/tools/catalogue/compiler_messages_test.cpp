// Bad catalogue sources are rejected with one "file:line: message" each; good ones compile.
#include <gtest/gtest.h>

#include "core/game_params.h"
#include "tests/tools/catalogue/fixture_paths.h"

namespace quillon::catalogue {
namespace {

using testing::CompileFixtures;
using testing::Fixture;

struct BadSource {
  std::vector<std::string> files;  // under fixtures/bad
  std::string where;               // "file:line" of the report, file under fixtures/bad
  std::string message;
};

void PrintTo(const BadSource& c, std::ostream* os) { *os << c.files.front(); }

class BadSourceTest : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadSourceTest, IsRejectedWithItsMessage) {
  const BadSource& bad = GetParam();
  std::vector<std::string> files;
  for (const std::string& file : bad.files) files.push_back("bad/" + file);
  const auto compiled = CompileFixtures(files);
  ASSERT_EQ(compiled.messages.size(), 1u) << ::testing::PrintToString(compiled.messages);
  EXPECT_EQ(compiled.messages[0], Fixture("bad/" + bad.where) + ": " + bad.message);
}

const BadSource kBadSources[] = {
    {{"unknown-key.game"}, "unknown-key.game:6", "unknown key 'colour'"},
    {{"unknown-parameter-number.game"},
     "unknown-parameter-number.game:6",
     "parameter number 504 is outside 1..503"},
    {{"not-a-number.game"}, "not-a-number.game:6", "'four' is not a number"},
    {{"value-out-of-range.game"}, "value-out-of-range.game:6", "40000 is outside -32768..32767"},
    {{"number-out-of-range.game"}, "number-out-of-range.game:1", "800 is outside 0..799"},
    {{"name-too-long.game"}, "name-too-long.game:2", "the name is longer than 50 characters"},
    {{"two-values-for-one.game"},
     "two-values-for-one.game:6",
     "'stock_passes' takes one value, got 2"},
    {{"list-too-long.game"},
     "list-too-long.game:6",
     "'deal.reserve' takes at most 12 values, got 13"},
    {{"zero-repeat.game"}, "zero-repeat.game:6", "in '0*3': repeat count 0 is outside 1..503"},
    {{"not-yes-or-no.game"}, "not-yes-or-no.game:6", "'maybe' is neither yes nor no"},
    {{"not-key-value.game"}, "not-key-value.game:6", "expected 'key = value'"},
    {{"key-twice.game"}, "key-twice.game:6", "'name' is already given on line 2"},
    {{"parameter-twice.game"}, "parameter-twice.game:9", "parameter 215 is already set on line 8"},
    {{"missing-name.game"}, "missing-name.game:1", "missing 'name'"},
    {{"dup-a.game", "dup-b.game"},
     "dup-b.game:1",
     "game number 8 is already used by " + Fixture("bad/dup-a.game") + ":1"},
    {{"name-clash-a.game", "name-clash-b.game"},
     "name-clash-b.game:2",
     "the name 'CLASH' is already used by " + Fixture("bad/name-clash-a.game") + ":2"},
    {{"cycle-a.game"}, "cycle-b.base:1", "'extends = cycle-a' makes a cycle"},
    {{"extends-missing.game"},
     "extends-missing.game:4",
     "cannot find 'nowhere' (nowhere.base or nowhere.game)"},
    {{"too-many-columns.game"},
     "too-many-columns.game:6",
     "'tableau_columns' is 41, outside 0..40"},
    {{"bad-deck-size.game"},
     "bad-deck-size.game:4",
     "'cards' is 60; a game has 52, 104, 156 or 208 cards, or 1 to 51"},
    {{"cards-do-not-add-up.game"},
     "cards-do-not-add-up.game:1",
     "the deal hands out 51 cards, but the deck has 52 (stock 51)"},
    {{"face-up-exceeds.game"},
     "face-up-exceeds.game:8",
     "value 1 of 'deal.tableau_face_up' turns 4 cards face up, but the pile is dealt 3"},
    {{"deal-to-missing-column.game"},
     "deal-to-missing-column.game:7",
     "value 3 of 'deal.tableau' deals cards to a pile the game does not have ('tableau_columns' is "
     "2)"},
    {{"named-card-twice.game"},
     "named-card-twice.game:6",
     "value 2 of 'foundation.start' places card 1, which the deck does not hold (or which is "
     "already "
     "placed)"},
    {{"unknown-special-game.game"},
     "unknown-special-game.game:6",
     "'special_game' is 5, which is none of the known special kinds"},
    {{"unknown-rule-code.game"},
     "unknown-rule-code.game:8",
     "value 3 of 'tableau.rule' is 200, which is none of the known rule codes"},
    // A known code that the engine does not carry out would play by other rules.
    {{"unimplemented-special-game.game"},
     "unimplemented-special-game.game:6",
     "'special_game' is 9, one of the special kinds that the engine does not carry out yet"},
    {{"unimplemented-rule-code.game"},
     "unimplemented-rule-code.game:8",
     "value 3 of 'tableau.rule' is 9, one of the rule codes that the engine does not carry out "
     "yet"},
    // A fault in a base is reported where the base sets the value.
    {{"inherits-bad-code.game"},
     "bad-code.base:2",
     "'special_game' is 5, which is none of the known special kinds"},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, BadSourceTest, ::testing::ValuesIn(kBadSources));

// The good fixtures cover the deck reductions and the cards a deal takes by itself (stripped
// decks, deal types 9, 16 and 21, chosen cards, base modes 1 and 5, named foundation starts,
// jokers, a second-waste card) and a deal type that lays out the rest of the deck.
TEST(GoodSources, CompileWithoutMessagesInNumberOrder) {
  const auto compiled = CompileFixtures({"good"});
  EXPECT_TRUE(compiled.messages.empty()) << ::testing::PrintToString(compiled.messages);
  ASSERT_EQ(compiled.games.size(), 17u);
  for (std::size_t i = 1; i < compiled.games.size(); ++i) {
    EXPECT_LT(compiled.games[i - 1].number.value, compiled.games[i].number.value);
  }
}

TEST(GoodSources, ChildOverridesAndInheritsFromItsBase) {
  const auto compiled = CompileFixtures({"good/inherits.game"});
  ASSERT_TRUE(compiled.messages.empty()) << ::testing::PrintToString(compiled.messages);
  ASSERT_EQ(compiled.games.size(), 1u);
  const GameDefinition& game = compiled.games[0];
  EXPECT_EQ(game.name.value, "Family child");
  EXPECT_EQ(game.Param(gp::DealStock), 40);
  EXPECT_EQ(game.Param(gp::TableauColumns), 4);
  EXPECT_EQ(game.Param(gp::TableauRule + 3), 3);
  EXPECT_EQ(game.Param(gp::TableauRule + 4), 0);
  EXPECT_EQ(game.Origin(gp::TableauRule).file, Fixture("good/family.base"));
  EXPECT_EQ(game.Origin(gp::DealStock).file, Fixture("good/inherits.game"));
}

}  // namespace
}  // namespace quillon::catalogue
