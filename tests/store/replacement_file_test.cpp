// New files get the mode every program's new file gets, and temporary files of killed saves are
// cleared at start.
#include "store/replacement_file.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "store/data_folder.h"
#include "store/file_descriptor.h"
#include "store/sectioned_file.h"
#include "tests/store/scratch_folder.h"

namespace {
// Counts the calls that reach the umask function below. The test sets it to zero before its saves
// and expects zero after them.
int umaskCalls = 0;
}

// Stands in for the C library's umask in this test program, to see that no save changes the
// process's umask, even for a moment (another thread's new file would take the changed one).
extern "C" mode_t umask(mode_t mask) noexcept {
  ++umaskCalls;
  // The system call does the real work, so a caller still gets the old mask back and the new one
  // takes effect.
  return static_cast<mode_t>(::syscall(SYS_umask, mask));
}

namespace quillon {
namespace {

using ::testing::ElementsAre;
namespace fs = std::filesystem;

// Goes straight to the system call, so that the tests' own changes of the umask are not counted.
// Returns the mask that was set before.
mode_t SetUmask(mode_t mask) { return static_cast<mode_t>(::syscall(SYS_umask, mask)); }

mode_t ModeOf(const fs::path& file) {
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
  // The mask drops the file type bits and keeps the permission bits with setuid, setgid and
  // sticky.
  return info.st_mode & 07777;
}

class ReplacementFileTest : public testing::ScratchFolder {
 protected:
  void TearDown() override {
    // The umask belongs to the whole process, so without this the last mask of one test would
    // carry over into the next.
    SetUmask(saved_);
    ScratchFolder::TearDown();
  }
  // Runs when the fixture is built, before SetUp. It sets a known mask of 022 and keeps the
  // earlier one for TearDown.
  mode_t saved_ = SetUmask(022);
};

TEST_F(ReplacementFileTest, NewFilesGetTheirModeFromTheUmaskWhichNoSaveTouches) {
  RecordingMessageSink messages;
  SectionedFile engine(messages);
  umaskCalls = 0;
  for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}, mode_t{0}}) {
    SetUmask(mask);
    // The decimal mask makes the names differ, as in saved18 for 022 and saved23 for 027. Each
    // round then creates new files instead of replacing ones that already have a mode.
    const std::string tag = std::to_string(mask);
    const fs::path replaced = Path("saved" + tag), empty = Path("empty" + tag),
                   opened = Path("opened" + tag);
    ASSERT_TRUE(WriteFileReplacing(replaced, "x\r\n"));
    ASSERT_TRUE(engine.CreateEmptyFile(empty));
    { const FileDescriptor fd(opened, O_RDWR | O_CREAT); }
    for (const fs::path& file : {replaced, empty, opened}) {
      // For example, 0666 under mask 027 gives 0640, and under 077 it gives 0600.
      EXPECT_EQ(ModeOf(file), 0666 & ~mask)
          << file.filename() << " under umask " << std::oct << mask;
    }
  }
  // An existing file keeps its own mode whatever the umask.
  const fs::path kept = Path("kept");
  Put(kept, "old");
  ::chmod(kept.c_str(), 0604);
  // The mask is still 0 from the last round, so a mode taken from the umask would be 0666 and not
  // 0604.
  ASSERT_TRUE(WriteFileReplacing(kept, "new"));
  EXPECT_EQ(ModeOf(kept), 0604u);
  EXPECT_EQ(umaskCalls, 0);
}

TEST_F(ReplacementFileTest, OnlyUnheldTemporaryFilesFromBeforeTheStartAreRemoved) {
  const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
  const auto age = [&](const fs::path& file) { fs::last_write_time(file, past); };
  // The first two have rpl and exactly six letters or digits, and they are the two to be removed.
  // The others are one short, one too long, hold a dash or lack the prefix.
  for (const std::string name :
       {"rplAbC123", "rplzzzzzz", "rpl12345", "rplAbC1234", "rpl-bC123", "notes.txt"}) {
    Put(Path(name), "left over");
    age(Path(name));
  }
  fs::create_directory(Path("rplFolder"));
  ReplacementFile running(Path("STAT.DAT"));  // a save in progress
  ASSERT_TRUE(running.IsOpen());
  ASSERT_TRUE(running.Write("half"));
  // The running save's file is made as old as the leftovers, after its write, which would have
  // renewed the time. Its age cannot protect it then, only that it is held open.
  age(running.TempPath());
  // Half an hour ago, which lies between the aged files and those just written.
  const auto startedAt = past + std::chrono::minutes(30);
  Put(Path("rplNewOne"), "written after the start");

  EXPECT_EQ(RemoveStaleReplacementFiles(folder_, startedAt), 2);
  std::vector<std::string> expected{"notes.txt",
                                    "rpl-bC123",
                                    "rpl12345",
                                    "rplAbC1234",
                                    "rplFolder",
                                    "rplNewOne",
                                    running.TempPath().filename().string()};
  // Names() returns sorted names, and the running save's temporary name is not known beforehand,
  // so the expected list has to be sorted too.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
  // The save in progress still finishes.
  EXPECT_EQ(running.CommitOverTarget(), ReplacementFile::Commit::Done);
  EXPECT_EQ(Get(Path("STAT.DAT")), "half");
}

TEST_F(ReplacementFileTest, FindingTheDataFolderClearsWhatAKilledSaveLeft) {
  const fs::path data = Path("data");
  fs::create_directory(data);
  Put(data / "rplAbC123", "left over");
  // The leftover must look older than the start of the program, or it would count as a save still
  // going on.
  fs::last_write_time(data / "rplAbC123",
                      fs::file_time_type::clock::now() - std::chrono::minutes(5));
  const fs::path program = Path("program");
  fs::create_directory(program);
  // The file in the program folder names the data folder. Its line end is not part of the path,
  // and the folder comes back with a slash added.
  Put(program / "sol_fold.dat", data.string() + "\r\n");
  RecordingMessageSink messages;
  EXPECT_EQ(
      FindDataFolder({program, true}, {Path("xdg").string(), Path("home").string()}, messages),
      fs::path(data.string() + "/"));
  EXPECT_TRUE(fs::is_empty(data));
}

}  // namespace
}  // namespace quillon
