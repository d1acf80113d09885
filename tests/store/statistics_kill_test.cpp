// A program killed while it records game ends, renames players and resets statistics loses and
// doubles nothing: after every kill the files parse, and once the next start has finished the
// operation that was cut short, the files hold exactly the games reported done, plus at most the
// one that was being recorded.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>
#include <sstream>

#include "core/text.h"
#include "store/keyed_lines.h"
#include "store/statistics_files.h"
#include "tests/store/scratch_folder.h"

namespace quillon {
namespace {

constexpr int Kills = 1000;
constexpr long long MinGamesDone = 50;

struct Entry {
  int game;
  std::string player;
  bool operator==(const Entry&) const = default;
};
using Model = std::map<long long, Entry>;  // by the game's deal number

// One operation of the writer, as a line of the pipe: "G id game player", "R game player all",
// "N old new".
struct Operation {
  char kind = 0;
  long long id = 0;
  int game = 0;
  std::string player, other;
  bool all = false;
};

std::string Describe(const Operation& op) {
  std::ostringstream text;
  text << op.kind << ' ' << op.id << ' ' << op.game << ' ' << op.player << ' '
       << (op.other.empty() ? "-" : op.other) << ' ' << op.all;
  return text.str();
}

Operation Parse(const std::string& line) {
  std::istringstream text(line);
  Operation op;
  text >> op.kind >> op.id >> op.game >> op.player >> op.other >> op.all;
  if (op.other == "-") op.other.clear();
  return op;
}

void ApplyTo(Model& model, const Operation& op) {
  if (op.kind == 'G') model[op.id] = {op.game, op.player};
  if (op.kind == 'N') {
    for (auto& [id, entry] : model) {
      if (entry.player == op.player) entry.player = op.other;
    }
  }
  if (op.kind == 'R')
    std::erase_if(model, [&](const auto& e) {
      return e.second.game == op.game && (op.all || e.second.player == op.player);
    });
}

class StatisticsKillTest : public testing::ScratchFolder {
 protected:
  // The writer's operations, drawn from the seed; player names alternate between a name and a
  // longer name it begins.
  [[noreturn]] void Writer(int pipe, unsigned seed, long long firstId, std::string renamed) {
    RecordingMessageSink messages;
    StatisticsFiles files(folder_, messages);
    files.FinishInterruptedOperation();
    std::mt19937 random(seed);
    for (long long id = firstId;; ++id) {
      Operation op;
      const unsigned pick = random() % 100;
      op.game = static_cast<int>(random() % 3) * 7;
      if (pick < 85) {
        op = {'G', id, op.game, random() % 2 ? renamed : "Bob", "", false};
      } else if (pick < 92) {
        op = {'N', 0, 0, renamed, renamed == "Ada" ? "Adam" : "Ada", false};
        renamed = op.other;
      } else {
        op = {'R', 0, op.game, random() % 2 ? renamed : "Bob", "", pick >= 99};
      }
      const std::string begun = "B " + Describe(op) + "\n";
      if (::write(pipe, begun.data(), begun.size()) != static_cast<ssize_t>(begun.size()))
        ::_exit(3);
      bool done = false;
      if (op.kind == 'G') {
        FinishedGame game;
        game.game = op.game;
        game.player = op.player;
        game.won = id % 3 == 0;
        game.score = static_cast<long long>(id % 200) - 52;
        game.seconds = id % 500;
        game.dealNumber = ZeroFilled(id, 13);
        done = files.RecordGameEnd(game, true);
      } else if (op.kind == 'N') {
        done = files.RenamePlayerInFiles(op.player, op.other);
      } else {
        done = files.ResetStatistics(op.game, op.player, false, op.all);
      }
      if (!done || !messages.messages.empty()) ::_exit(2);
      if (::write(pipe, "D\n", 2) != 2) ::_exit(3);
    }
  }

  // Runs a writer for `delay` microseconds; returns what it reported.
  std::string RunAndKill(unsigned delay, unsigned seed, long long firstId,
                         const std::string& renamed) {
    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipe[0]);
      Writer(pipe[1], seed, firstId, renamed);
    }
    ::close(pipe[1]);
    ::usleep(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself: " << status;
    std::string reported;
    char block[4096];
    for (ssize_t got; (got = ::read(pipe[0], block, sizeof block)) > 0;)
      reported.append(block, static_cast<std::size_t>(got));
    ::close(pipe[0]);
    return reported;
  }

  // The games the files hold, checking on the way that every line parses and that the counters
  // agree with the log.
  Model Holds(int round) {
    Model held;
    std::map<std::pair<int, std::string>, long long> logged;
    for (const std::string& line : SplitLines(Get(Path("Stat_log.dat")))) {
      const LogFields fields = ReadLogLine(line);
      long long id = -1;
      EXPECT_TRUE(fields.game && ParseInteger(line.substr(30, 13), id))
          << "round " << round << ": " << line;
      EXPECT_FALSE(held.contains(id)) << "round " << round << ": game " << id << " recorded twice";
      held[id] = {*fields.game, fields.player};
      ++logged[{*fields.game, fields.player}];
    }
    std::map<std::pair<int, std::string>, long long> counted;
    std::string section;
    for (const std::string& line : SplitLines(Get(Path("STAT.DAT")))) {
      if (const auto header = SectionOfHeader(line)) {
        section = *header;
        continue;
      }
      if (line.empty() || section == "Version") continue;
      const auto key = KeyOfLine(line);
      const auto counters = key ? ParseCounters(line.substr(key->size() + 1)) : std::nullopt;
      EXPECT_TRUE(counters) << "round " << round << ": " << line;
      if (counters && counters->played > 0)
        counted[{std::stoi(section), std::string(*key)}] = counters->played;
    }
    EXPECT_EQ(counted, logged) << "round " << round;
    for (const char* file : {"STAT_SCR.DAT", "Stat_glo.dat", "Stat_uni.dat"}) {
      for (const std::string& line : SplitLines(Get(Path(file)))) {
        EXPECT_TRUE(line.empty() || SectionOfHeader(line) || KeyOfLine(line))
            << file << ": " << line;
      }
    }
    return held;
  }
};

TEST_F(StatisticsKillTest, NoReportedGameIsLostOrDoubledWhateverMomentTheWriterDies) {
  std::mt19937 random(20240612);
  std::uniform_int_distribution<unsigned> delay(0, 15000);
  Model model;
  long long nextId = 1;
  std::string renamed = "Ada";
  int cutShort = 0;
  long long gamesDone = 0;
  // A loaded machine gets through fewer operations before each kill: it is given more rounds
  // rather than a looser check.
  for (int round = 0; round < Kills || (gamesDone <= MinGamesDone && round < 4 * Kills); ++round) {
    const std::string reported =
        RunAndKill(delay(random), static_cast<unsigned>(random()), nextId, renamed);
    if (HasFailure()) return;
    std::optional<Operation> pending;
    for (const std::string& line : SplitLines(reported)) {
      if (line.starts_with("B ")) {
        pending = Parse(line.substr(2));
        if (pending->kind == 'G') nextId = pending->id + 1;
      } else if (line == "D" && pending) {
        ApplyTo(model, *pending);
        gamesDone += pending->kind == 'G';
        if (pending->kind == 'N') renamed = pending->other;
        pending.reset();
      }
    }
    // The next start finishes what was cut short.
    RecordingMessageSink messages;
    StatisticsFiles files(folder_, messages);
    cutShort += files.FinishInterruptedOperation();
    EXPECT_TRUE(messages.messages.empty())
        << "round " << round << ": " << messages.messages.front();
    const Model held = Holds(round);
    if (pending) {
      Model withPending = model;
      ApplyTo(withPending, *pending);
      if (held == withPending) {
        model = withPending;
        if (pending->kind == 'N') renamed = pending->other;
      }
    }
    ASSERT_EQ(held.size(), model.size())
        << "round " << round << (pending ? ", during " + Describe(*pending) : "");
    for (const auto& [id, entry] : model) {
      ASSERT_TRUE(held.contains(id) && held.at(id) == entry)
          << "round " << round << ": game " << id << " of " << entry.player << " in " << entry.game
          << (held.contains(id) ? " is held for " + held.at(id).player : " is missing")
          << (pending ? ", during " + Describe(*pending) : "");
    }
  }
  EXPECT_GT(cutShort, 0) << "no kill landed inside an operation";
  EXPECT_GT(gamesDone, MinGamesDone) << "the writers recorded too little to show anything";
}

}  // namespace
}  // namespace quillon
