// The recorded play corpus (tests/tools/play/recorded): the built quillon-play runs every recorded
// script and must print exactly what it printed when the script was recorded, byte for byte,
// with nothing on the error stream. A difference names the script, the output line, the dump
// it belongs to and the script line of that dump.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue_table.h"

namespace quillon::test {
namespace {

namespace fs = std::filesystem;

// Every game has at least this many random scripts in the corpus.
constexpr int RandomScriptsPerGame = 2;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program with the arguments, its output streams caught in files of the test's
// temporary folder.
ProgramRun RunProgram(const std::vector<std::string>& args) {
  const fs::path dir = testing::TempDir();
  const fs::path outPath = dir / ("recorded_play_out_" + std::to_string(::getpid()));
  const fs::path errPath = dir / ("recorded_play_err_" + std::to_string(::getpid()));
  ProgramRun run;
  const pid_t child = ::fork();
  if (child < 0) return run;
  if (child == 0) {
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.out = ReadAll(outPath);
  run.err = ReadAll(errPath);
  fs::remove(outPath);
  fs::remove(errPath);
  return run;
}

struct Header {
  std::string game;
  std::string deal;
};

// The first line of a script: "# quillon-play --game G --deal N".
std::optional<Header> ReadHeader(const std::string& script) {
  std::istringstream first(Lines(script).empty() ? "" : Lines(script).front());
  std::string hash, tool, gameFlag, game, dealFlag, deal;
  first >> hash >> tool >> gameFlag >> game >> dealFlag >> deal;
  if (hash != "#" || tool != "quillon-play" || gameFlag != "--game" || dealFlag != "--deal" ||
      deal.empty()) {
    return std::nullopt;
  }
  return Header{game, deal};
}

// Where output line `index` (0-based) comes from: its dump's number and script line.
std::string DumpOfLine(const std::vector<std::string>& output, std::size_t index,
                       const std::vector<std::string>& script) {
  // Every dump ends with its "won=" line.
  const auto ends = std::count_if(output.begin(), output.begin() + static_cast<long>(index),
                                  [](const std::string& l) { return l.starts_with("won="); });
  long dumps = 0;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] == "dump" && dumps++ == ends) {
      return "dump " + std::to_string(ends + 1) + " (script line " + std::to_string(i + 1) + ")";
    }
  }
  return "no dump of the script (" + std::to_string(dumps) + " dumps)";
}

// Empty when the texts are equal; else the first line that differs, with its place.
std::string FirstDifference(const std::string& expected, const std::string& actual,
                            const std::vector<std::string>& script) {
  if (expected == actual) return "";
  const std::vector<std::string> want = Lines(expected);
  const std::vector<std::string> got = Lines(actual);
  std::size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  const auto shown = [](const std::vector<std::string>& lines, std::size_t at) {
    return at < lines.size() ? "\"" + lines[at] + "\"" : std::string("(end of output)");
  };
  if (i == want.size() && i == got.size()) return "the line endings differ";
  return "output line " + std::to_string(i + 1) + ", " + DumpOfLine(want, i, script) +
         ":\n  recorded: " + shown(want, i) + "\n  now:      " + shown(got, i);
}

std::vector<fs::path> RecordedScripts() {
  std::vector<fs::path> scripts;
  for (const auto& entry : fs::directory_iterator(QUILLON_RECORDED_DIR)) {
    if (entry.path().extension() == ".play") scripts.push_back(entry.path());
  }
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

TEST(RecordedPlay, EveryScriptPrintsItsRecordedOutput) {
  const std::vector<fs::path> scripts = RecordedScripts();
  ASSERT_FALSE(scripts.empty()) << "no scripts in " << QUILLON_RECORDED_DIR;
  for (const fs::path& path : scripts) {
    SCOPED_TRACE(path.filename().string());
    const std::string script = ReadAll(path);
    const std::optional<Header> header = ReadHeader(script);
    ASSERT_TRUE(header.has_value()) << "the first line does not name the game and the deal";
    fs::path expected = path;
    expected.replace_extension(".out");
    ASSERT_TRUE(fs::exists(expected)) << "no recorded output " << expected.filename();
    fs::path expectedErr = path;
    expectedErr.replace_extension(".err");
    const ProgramRun run =
        RunProgram({QUILLON_PLAY, "--catalogue", QUILLON_GAMES_DAT, "--game", header->game,
                    "--deal", header->deal, "--script", path.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string err = fs::exists(expectedErr) ? ReadAll(expectedErr) : "";
    EXPECT_EQ(run.err, err) << "the error stream differs";
    const std::string difference = FirstDifference(ReadAll(expected), run.out, Lines(script));
    EXPECT_TRUE(difference.empty()) << path.filename().string() << ": " << difference;
  }
}

// The corpus covers the whole catalogue: each game has its random scripts.
TEST(RecordedPlay, EveryGameOfTheCatalogueHasRandomScripts) {
  std::map<std::string, int> randomScripts;
  for (const fs::path& path : RecordedScripts()) {
    const std::optional<Header> header = ReadHeader(ReadAll(path));
    if (header && path.filename().string().find("-random-") != std::string::npos) {
      ++randomScripts[header->game];
    }
  }
  for (int game : CatalogueGames()) {
    EXPECT_GE(randomScripts[std::to_string(game)], RandomScriptsPerGame) << "game " << game;
  }
}

// The report of a difference points at the right line and dump.
TEST(RecordedPlay, ADifferenceIsReportedWithItsLineAndDump) {
  const std::vector<std::string> script = {"# quillon-play --game 6 --deal 1", "stock", "dump",
                                           "undo", "dump"};
  const std::string recorded =
      "Fila01 001 1\nscore=-52\npass=1\nwon=0\n"
      "Fila01 002 1\nscore=-52\npass=1\nwon=0\n";
  std::string now = recorded;
  now[recorded.find("002") + 2] = '3';
  EXPECT_EQ(FirstDifference(recorded, recorded, script), "");
  EXPECT_EQ(FirstDifference(recorded, now, script),
            "output line 5, dump 2 (script line 5):\n  recorded: \"Fila01 002 1\"\n"
            "  now:      \"Fila01 003 1\"");
  EXPECT_EQ(FirstDifference(recorded, recorded.substr(0, 40), script).substr(0, 39),
            "output line 5, dump 2 (script line 5):\n");
}

}  // namespace
}  // namespace quillon::test
