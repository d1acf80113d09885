// Reading GAMES.DAT as the compiler writes it: the catalogue, the parameters and the failures.
#include "games/catalogue_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/text.h"
#include "games/game_catalogue.h"
#include "games/games_dat_format.h"
#include "games/line_scramble.h"
#include "tests/games/catalogue_file.h"

namespace quillon {
namespace {

using testing::CompileGames;
using testing::ReadText;
using testing::WriteText;

// Game 1 is not offered, so game 2 takes catalogue column 1.
const std::map<std::string, std::string> kSources = {
    {"alpha",
     "number = 0\nname = Alpha\ntype = 5\ncards = 52\ntableau_columns = 3\n"
     "deal.tableau = 10 11 12\ndeal.stock = 19\ntableau.base_rank = 3*13\nfoundation.base_rank = 1 "
     "-1\n"},
    {"beta", "number = 1\nname = Beta\ntype = 6\navailable = no\ncards = 52\ndeal.stock = 52\n"},
    {"gamma",
     "number = 2\nname = Gamma\ntype = 27\nwide_screen = yes\nnew_mark = *\ncards = 104\n"
     "deal.stock = 100\ndeal.waste = 4\np500 = -32768\nreference.played = 32767\n"},
};

class CatalogueReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::ScratchFolder();
    games_ = CompileGames(folder_, kSources);
    ASSERT_EQ(ReadCatalogue(table_, GamesDat()), std::nullopt);
  }
  std::filesystem::path GamesDat() const { return folder_ / "GAMES.DAT"; }
  const catalogue::GameDefinition& Source(int number) const {
    return games_.at(static_cast<std::size_t>(number));
  }
  std::optional<std::string> Load(int gameNumber) {
    table_.Write(pos::GameNumber, ZeroFilled(gameNumber, pos::GameNumber.width));
    return LoadGameParameters(table_, GamesDat());
  }
  // Rewrites the file's lines through `change`; with `recheck` the check line is written anew,
  // as if the compiler had written the changed lines.
  void ChangeLines(const std::function<void(std::vector<std::string>&)>& change, bool recheck) {
    auto lines = *ReadGamesDatLines(GamesDat());
    change(lines);
    const auto check = std::find(lines.begin(), lines.end(), gamesdat::CheckSection);
    if (recheck && check + 1 < lines.end()) {
      *(check + 1) = gamesdat::CheckLine(std::vector<std::string>(lines.begin(), check));
    }
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    WriteText(GamesDat(), text);
  }
  // Rewrites the file's "[Sect2]" lines through `change`, check included.
  void ChangeParameterLines(const std::function<void(std::vector<std::string>&)>& change) {
    ChangeLines(
        [&](std::vector<std::string>& lines) {
          const auto first = std::find(lines.begin(), lines.end(), gamesdat::ParameterSection) + 1;
          const auto last = std::find(first, lines.end(), gamesdat::SelectionSection);
          std::vector<std::string> section(first, last);
          change(section);
          lines.erase(first, last);
          lines.insert(std::find(lines.begin(), lines.end(), gamesdat::ParameterSection) + 1,
                       section.begin(), section.end());
        },
        true);
  }
  // Loads game 0 from a file whose parameter line `index` (0-based) is damaged by `damage`.
  std::optional<std::string> LoadDamaged(std::size_t index,
                                         const std::function<void(std::string&)>& damage) {
    ChangeParameterLines([&](std::vector<std::string>& section) { damage(section.at(index)); });
    table_.gameParams.fill(3);
    return Load(0);
  }

  std::filesystem::path folder_;
  std::vector<catalogue::GameDefinition> games_;
  Table table_;
};

TEST_F(CatalogueReaderTest, KeepsOnlyTheOfferedGamesInFileOrder) {
  ASSERT_EQ(table_.mainGame.GameCatalogue.size(), 2u);
  EXPECT_EQ(CatalogueIndex(table_.mainGame, 0), 0);
  EXPECT_EQ(CatalogueIndex(table_.mainGame, 1), -1);
  EXPECT_EQ(CatalogueIndex(table_.mainGame, 2), 1);
  EXPECT_EQ(GameName(table_.mainGame, 2), "Gamma");
  EXPECT_EQ(GameTypeCode(table_.mainGame, 2), 27);
  EXPECT_EQ(GameNewMark(table_.mainGame, 2), '*');
  EXPECT_EQ(GameNewMark(table_.mainGame, 0), ' ');
}

TEST_F(CatalogueReaderTest, LoadsEveryParameterOfTheGameAsCompiled) {
  for (int number : {0, 2}) {
    table_.gameParams.fill(7);
    ASSERT_EQ(Load(number), std::nullopt);
    GameParams expected = Source(number).params;
    expected[0] = 0;  // no value of the game loaded before stays, not even parameter 0's
    EXPECT_EQ(table_.gameParams, expected) << "game " << number;
    EXPECT_EQ(table_.gameParamsBackup, table_.gameParams);
  }
}

// A file whose parameter lines are missing, doubled or out of order is damaged: one missing line
// would shift every value read by line number.
TEST_F(CatalogueReaderTest, ParameterLinesOutOfPlaceAreRefused) {
  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>&)> change;
    std::string message;
  };
  const Case cases[] = {
      {"reversed", [](auto& s) { std::reverse(s.begin(), s.end()); },
       "GAMES.DAT is damaged: line 1 of section [Sect2] is not the line of parameter 1."},
      {"one missing", [](auto& s) { s.erase(s.begin() + 40); },
       "GAMES.DAT is damaged: line 41 of section [Sect2] is not the line of parameter 41."},
      {"cut short", [](auto& s) { s.resize(200); },
       "GAMES.DAT is damaged: line 201 of section [Sect2] is not the line of parameter 201."},
      {"one twice", [](auto& s) { s.push_back(s.back()); },
       "GAMES.DAT is damaged: line 504 of section [Sect2] is one line too many."},
  };
  for (const Case& c : cases) {
    SetUp();
    ChangeParameterLines(c.change);
    table_.gameParams.fill(3);
    EXPECT_EQ(Load(2), c.message) << c.what;
    EXPECT_EQ(table_.Param(gp::Cards), 3) << c.what << ": the table keeps what it had";
    EXPECT_EQ(ReadCatalogue(table_, GamesDat()), c.message) << c.what;
  }
}

// Sections missing or twice, and lines that no longer match the compiler's check.
TEST_F(CatalogueReaderTest, ADamagedFileIsNeverRead) {
  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>&)> change;
    std::string message;
  };
  const auto header = [](std::vector<std::string>& lines, std::string_view name) {
    return std::find(lines.begin(), lines.end(), name);
  };
  const std::string check =
      "GAMES.DAT is damaged: its lines do not match the check in section [SectC].";
  const Case cases[] = {
      {"parameter header changed", [&](auto& l) { *header(l, "[Sect2]") = "[Sect9]"; },
       "GAMES.DAT is damaged: it needs the section [Sect2] once."},
      {"cut after the catalogue", [&](auto& l) { l.erase(header(l, "[Sect2]"), l.end()); },
       "GAMES.DAT is damaged: it needs the section [Sect2] once."},
      {"catalogue twice",
       [&](auto& l) {
         const std::vector<std::string> first(header(l, "[Sect1]"), header(l, "[Sect2]"));
         l.insert(l.end(), first.begin(), first.end());
       },
       "GAMES.DAT is damaged: it needs the section [Sect1] once."},
      {"a value changed",
       [&](auto& l) {
         std::string& line = *(header(l, "[Sect2]") + gp::Cards);
         line.replace(gamesdat::ValueField(0).position - 1, gamesdat::ValueWidth,
                      LineScramble(PadRight("53", gamesdat::ValueWidth)));
       },
       check},
      {"a game renamed", [&](auto& l) { *(header(l, "[Sect1]") + 1) += "x"; }, check},
  };
  for (const Case& c : cases) {
    SetUp();
    ChangeLines(c.change, false);
    Table fresh;
    EXPECT_EQ(ReadCatalogue(fresh, GamesDat()), c.message) << c.what;
    EXPECT_TRUE(fresh.mainGame.GameCatalogue.empty()) << c.what;
    table_.gameParams.fill(3);
    EXPECT_EQ(Load(0), c.message) << c.what;
    EXPECT_EQ(table_.Param(gp::Cards), 3) << c.what;
  }
}

// Files without a check section (written before it) are read when their shape is whole.
TEST_F(CatalogueReaderTest, AFileWithoutTheCheckIsReadByItsShape) {
  ChangeLines(
      [](auto& l) { l.erase(std::find(l.begin(), l.end(), gamesdat::CheckSection), l.end()); },
      false);
  ASSERT_EQ(ReadCatalogue(table_, GamesDat()), std::nullopt);
  ASSERT_EQ(Load(2), std::nullopt);
  EXPECT_EQ(table_.Param(gp::Cards), 104);
}

TEST_F(CatalogueReaderTest, SingleValuesComeFromTheLineOfTheirNumber) {
  const auto lines = SectionLines(*ReadGamesDatLines(GamesDat()), gamesdat::ParameterSection);
  EXPECT_EQ(ReadSingleParameter(lines, 1, gp::Cards), 104);
  EXPECT_EQ(ReadSingleParameter(lines, 1, gp::ReferencePlayed), 32767);
  EXPECT_EQ(ReadSingleParameter(lines, 0, gp::DealTableau + 2), 12);
  for (int parameter : {-1, 0, 504})
    EXPECT_EQ(ReadSingleParameter(lines, 0, parameter), std::nullopt) << parameter;
  EXPECT_EQ(ReadSingleParameter(lines, 2, gp::Cards), std::nullopt);  // no third column
}

TEST_F(CatalogueReaderTest, SelectionListsTheOfferedGames) {
  const auto lines = SectionLines(*ReadGamesDatLines(GamesDat()), gamesdat::SelectionSection);
  EXPECT_EQ(SelectedGameNumbers(lines), (std::vector<int>{0, 2}));
}

TEST_F(CatalogueReaderTest, RestoreBringsBackOnlyTheBaseRanks) {
  ASSERT_EQ(Load(0), std::nullopt);
  for (int parameter :
       {gp::FoundationBaseRank, gp::FoundationBaseRank + 1, gp::FoundationBaseRank + 15,
        gp::TableauBaseRank, gp::TableauBaseRank + 39, gp::DealStock}) {
    table_.SetParam(parameter, 99);
  }
  RestoreGameParamsBackup(table_);
  EXPECT_EQ(table_.Param(gp::FoundationBaseRank), 1);
  EXPECT_EQ(table_.Param(gp::FoundationBaseRank + 1), -1);
  EXPECT_EQ(table_.Param(gp::FoundationBaseRank + 15), 0);
  EXPECT_EQ(table_.Param(gp::TableauBaseRank), 13);
  EXPECT_EQ(table_.Param(gp::TableauBaseRank + 39), 0);
  EXPECT_EQ(table_.Param(gp::DealStock), 99);
}

TEST_F(CatalogueReaderTest, GameNotInTheCatalogueIsNotLoaded) {
  table_.gameParams.fill(5);
  const GameParams before = table_.gameParams;
  for (int number : {1, 3, 8000, -1}) {
    const auto error = Load(number);
    ASSERT_TRUE(error) << number;
    EXPECT_EQ(*error, "Game number " + std::to_string(number) + " is not in the catalogue.");
    EXPECT_EQ(table_.gameParams, before);
  }
}

TEST_F(CatalogueReaderTest, TruncatedLineStopsTheLoadAndChangesNothing) {
  const GameParams backupBefore = table_.gameParamsBackup;
  const auto error = LoadDamaged(4, [](std::string& line) { line.resize(16); });
  ASSERT_TRUE(error);
  EXPECT_EQ(*error,
            "GAMES.DAT is damaged: line 5 of section [Sect2] (parameter 5) has no number for game "
            "column 1.");
  EXPECT_EQ(table_.Param(4), 3);
  EXPECT_EQ(table_.Param(gp::DealStock), 3);
  EXPECT_EQ(table_.gameParamsBackup, backupBefore);
}

TEST_F(CatalogueReaderTest, ValueThatIsNoNumberStopsTheLoad) {
  const auto error = LoadDamaged(378, [](std::string& line) {
    line.replace(gamesdat::ValueField(0).position - 1, gamesdat::ValueWidth,
                 LineScramble(PadRight("1x", 10)));
  });
  ASSERT_TRUE(error);
  EXPECT_EQ(*error,
            "GAMES.DAT is damaged: line 379 of section [Sect2] (parameter 379) has no number for "
            "game column 1.");
  EXPECT_EQ(table_.Param(gp::Cards), 3);
  EXPECT_EQ(table_.Param(gp::DealStock), 3);
}

TEST_F(CatalogueReaderTest, LineWithoutParameterNumberIsReported) {
  ChangeParameterLines([](std::vector<std::string>& section) { section[9].replace(0, 4, "9999"); });
  const auto error = Load(2);
  ASSERT_TRUE(error);
  EXPECT_EQ(*error,
            "GAMES.DAT is damaged: line 10 of section [Sect2] is not the line of parameter 10.");
}

TEST_F(CatalogueReaderTest, TruncatedCatalogueLinesAreSkipped) {
  ChangeLines(
      [](std::vector<std::string>& lines) {
        lines.insert(lines.begin() + 1, {LineScramble("005 00"), ""});
      },
      true);
  ASSERT_EQ(ReadCatalogue(table_, GamesDat()), std::nullopt);
  EXPECT_EQ(table_.mainGame.GameCatalogue.size(), 2u);
  EXPECT_EQ(CatalogueIndex(table_.mainGame, 2), 1);
}

TEST(CatalogueReader, MissingFileGivesTheMessageWithTheFullPath) {
  Table table;
  const auto folder = testing::ScratchFolder();
  const std::filesystem::path missing = folder / "GAMES.DAT";
  const std::string expected =
      "Cannot find file:\r" + missing.string() +
      "\rCopy the file into the directory that above is specified\ror reinstall the program.";
  EXPECT_EQ(ReadCatalogue(table, missing), expected);
  EXPECT_EQ(
      ReadCatalogue(table, folder),
      "Cannot find file:\r" + folder.string() +
          "\rCopy the file into the directory that above is specified\ror reinstall the program.");
  table.mainGame.GameCatalogue = {"005 0000  Alpha"};
  table.Write(pos::GameNumber, "0000");
  EXPECT_EQ(LoadGameParameters(table, missing), expected);
}

struct ConfiguredGame {
  std::string number;  // position 62 before the check
  std::string numberAfter;
  std::string nameAfter;  // position 189 after the check (it holds "Old name" before)
};

void PrintTo(const ConfiguredGame& c, std::ostream* os) { *os << "'" << c.number << "'"; }

class ConfiguredGameTest : public ::testing::TestWithParam<ConfiguredGame> {};

TEST_P(ConfiguredGameTest, UnknownGameIsReset) {
  const auto folder = testing::ScratchFolder();
  CompileGames(folder, {{"alpha", kSources.at("alpha")}, {"beta", kSources.at("beta")}});
  Table table;
  table.Write(pos::GameNumber, GetParam().number);
  table.Write(pos::GameName, "Old name");
  ASSERT_EQ(ReadCatalogue(table, folder / "GAMES.DAT"), std::nullopt);
  EXPECT_EQ(table.Read(pos::GameNumber), GetParam().numberAfter);
  EXPECT_EQ(table.Read(pos::GameName), GetParam().nameAfter);
}

const ConfiguredGame kConfigured[] = {
    {"0000", "0000", "Old name"},  // in the catalogue
    {"0001", "-001", ""},          // not offered
    {"0018", "-001", ""},          // absent
    {"-001", "-001", "Old name"},  // already reset
    {"ab", "-001", ""},            // not a number
};

INSTANTIATE_TEST_SUITE_P(Catalogue, ConfiguredGameTest, ::testing::ValuesIn(kConfigured));

}  // namespace
}  // namespace quillon
