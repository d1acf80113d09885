// The compiler's command line: exit codes, and no GAMES.DAT left behind by a failed run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/tools/catalogue/fixture_paths.h"

namespace quillon::catalogue {
namespace {

using testing::Fixture;

std::filesystem::path Scratch() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  auto path =
      std::filesystem::path(::testing::TempDir()) / ("quillon-cli-" + std::string(info->name()));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

int RunTool(const std::string& arguments, const std::filesystem::path& output) {
  const std::string command = std::string("'") + QUILLON_CATALOGUE_TOOL + "' " + arguments + " >'" +
                              output.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct CommandCase {
  std::string arguments;  // "@" stands for the fixtures folder
  int exitCode;
  std::string outputStart;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.arguments; }

class CommandLineTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLineTest, ExitsWithItsCode) {
  const auto dir = Scratch();
  std::string arguments = GetParam().arguments;
  for (auto at = arguments.find('@'); at != std::string::npos; at = arguments.find('@')) {
    arguments.replace(at, 1, Fixture(""));
  }
  EXPECT_EQ(RunTool(arguments, dir / "output"), GetParam().exitCode);
  EXPECT_TRUE(Contents(dir / "output").starts_with(GetParam().outputStart))
      << Contents(dir / "output");
}

const CommandCase kCommands[] = {
    {"--list @good/stripped.game @good/jokers.game", 0, "30\tStripped\n37\tJokers\n"},
    {"--list @bad/unknown-key.game", 1,
     Fixture("bad/unknown-key.game") + ":6: unknown key 'colour'"},
    {"--list @good/readme.txt", 1, Fixture("good/readme.txt") + ":0: not a .game file or a folder"},
    {"--list @base-only", 1, Fixture("base-only") + ":0: the folder holds no .game files"},
    {"--codes @nowhere.txt --list @good", 1, Fixture("nowhere.txt") + ":0: cannot read"},
    // An empty list would switch every check of the codes off.
    {"--codes @empty-codes.txt --list @good", 1,
     Fixture("empty-codes.txt") + ":0: the list of known codes names no area"},
    {"@good", 2, "usage:"},
    {"--list", 2, "usage:"},
    {"--frobnicate @good", 2, "usage:"},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, CommandLineTest, ::testing::ValuesIn(kCommands));

TEST(CommandLine, WritesGamesDatOnlyWhenEverySourceIsGood) {
  const auto dir = Scratch();
  const auto gamesDat = dir / "GAMES.DAT";
  ASSERT_EQ(RunTool("--out '" + gamesDat.string() + "' '" + Fixture("good") + "'", dir / "output"),
            0);
  EXPECT_TRUE(Contents(gamesDat).starts_with("[Sect1]\r\n"));
  std::filesystem::remove(gamesDat);
  EXPECT_EQ(RunTool("--out '" + gamesDat.string() + "' '" + Fixture("good") + "' '" +
                        Fixture("bad/unknown-key.game") + "'",
                    dir / "output"),
            1);
  EXPECT_FALSE(std::filesystem::exists(gamesDat));
}

}  // namespace
}  // namespace quillon::catalogue
