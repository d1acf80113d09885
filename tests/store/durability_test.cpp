// Writers are killed at random moments in the middle of their work; every file must then hold
// its old content or its new content, whole, and a later run must read and write it normally.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "store/profile_file.h"
#include "store/replacement_file.h"
#include "store/sectioned_file.h"
#include "tests/store/scratch_folder.h"

namespace quillon {
namespace {

constexpr int kRounds = 150;

std::string Lines(const std::string& prefix, int count, const std::string& value) {
  std::string text;
  for (int i = 0; i < count; ++i) text += prefix + std::to_string(i) + "=" + value + "\r\n";
  return text;
}

std::vector<KeyValue> Pairs(int count, const std::string& value) {
  std::vector<KeyValue> pairs;
  for (int i = 0; i < count; ++i) pairs.push_back({"Key" + std::to_string(i), value});
  return pairs;
}

// Two states of each file; the writer turns each file from one state into the other, for ever.
class DurabilityTest : public testing::ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    stats_ = Path("STAT.DAT");
    const std::string before = "[First]\r\n" + Lines("Old", 3000, "0123456789") + "\r\n";
    const std::string after = "[Last]\r\n" + Lines("Tail", 3000, "9876543210") + "\r\n";
    statsA_ = before + "[Middle]\r\n" + Lines("Key", 2000, std::string(30, 'a')) + "\r\n" + after;
    statsB_ = before + "[Middle]\r\n" + Lines("Key", 1500, std::string(50, 'b')) + "\r\n" + after;
    Put(stats_, statsA_);

    names_ = Path("Stat_log.dat");
    for (int i = 0; i < 20000; ++i) {
      namesA_ += "Alice  game " + std::to_string(i) + "\r\n";
      namesB_ += "Bobby  game " + std::to_string(i) + "\r\n";
    }
    Put(names_, namesA_);

    cfg_ = Path("Cfg.dat");
    const std::string filler = "[Filler]\r\n" + Lines("Entry", 20000, "some value") + "\r\n";
    cfgA_ = filler + "[Preference]\r\nToggle=" + std::string(200, 'a') + "\r\n";
    cfgB_ = filler + "[Preference]\r\nToggle=b\r\n";
    Put(cfg_, cfgA_);
  }

  // Runs in the child until it is killed; tells the parent through `ready` once it has begun.
  [[noreturn]] void Writer(int ready) {
    RecordingMessageSink messages;
    SectionedFile engine(messages);
    ProfileFile profile(cfg_);
    const auto bodyA = Pairs(2000, std::string(30, 'a'));
    const auto bodyB = Pairs(1500, std::string(50, 'b'));
    if (::write(ready, "x", 1) != 1) ::_exit(3);
    for (bool toB = true;; toB = !toB) {
      const bool ok =
          engine.ReplaceSection(stats_, "Middle", toB ? bodyB : bodyA) &&
          engine.ReplaceInLines(names_, 1, toB ? "Alice" : "Bobby", toB ? "Bobby" : "Alice") &&
          profile.WriteString("Preference", "Toggle", toB ? "b" : std::string(200, 'a'));
      if (!ok) ::_exit(2);
    }
  }

  // Starts a writer, kills it after `delay` microseconds and waits for it.
  void KillWriterAfter(unsigned delay) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe[0]);
      Writer(pipe[1]);
    }
    ::close(pipe[1]);
    char byte = 0;
    ASSERT_EQ(::read(pipe[0], &byte, 1), 1) << "the writer did not start";
    ::close(pipe[0]);
    ::usleep(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, status " << status;
  }

  void ExpectOneOf(const std::filesystem::path& file, const std::string& a, const std::string& b,
                   int round) {
    const std::string content = Get(file);
    EXPECT_TRUE(content == a || content == b) << file.filename() << " is damaged after kill "
                                              << round << " (" << content.size() << " bytes)";
  }

  std::filesystem::path stats_, names_, cfg_;
  std::string statsA_, statsB_, namesA_, namesB_, cfgA_, cfgB_;
};

TEST_F(DurabilityTest, AKilledWriterLeavesTheOldOrTheNewFileWhole) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<unsigned> delay(0, 12000);
  int interrupted = 0;
  for (int round = 0; round < kRounds; ++round) {
    KillWriterAfter(delay(random));
    if (HasFailure()) return;
    ExpectOneOf(stats_, statsA_, statsB_, round);
    ExpectOneOf(names_, namesA_, namesB_, round);
    ExpectOneOf(cfg_, cfgA_, cfgB_, round);
    // Only unfinished temporary files may be left beside the data; they are never opened.
    for (const std::string& name : Names()) {
      if (name.starts_with("rpl")) continue;
      EXPECT_TRUE(name == "STAT.DAT" || name == "Stat_log.dat" || name == "Cfg.dat") << name;
    }
    const auto names = Names();
    interrupted += std::count_if(names.begin(), names.end(),
                                 [](const std::string& n) { return n.starts_with("rpl"); }) > 0;
    // What the killed writer left is cleared as at the next start.
    RemoveStaleReplacementFiles(folder_, std::filesystem::file_time_type::clock::now());
    EXPECT_THAT(Names(), ::testing::ElementsAre("Cfg.dat", "STAT.DAT", "Stat_log.dat"))
        << "round " << round;
    if (HasFailure()) return;
  }
  EXPECT_GT(interrupted, 0) << "no kill landed inside a write";

  // A later run reads and rewrites the files as usual.
  RecordingMessageSink messages;
  SectionedFile engine(messages);
  ASSERT_TRUE(engine.ReplaceSection(stats_, "Middle", Pairs(2000, std::string(30, 'a'))));
  EXPECT_EQ(Get(stats_), statsA_);
  ProfileFile profile(cfg_);
  ASSERT_TRUE(profile.WriteString("Preference", "Toggle", "b"));
  EXPECT_EQ(Get(cfg_), cfgB_);
  EXPECT_TRUE(messages.messages.empty());
}

}  // namespace
}  // namespace quillon
