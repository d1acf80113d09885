#include "store/data_folder.h"

#include "tests/store/scratch_folder.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;
namespace fs = std::filesystem;

class DataFolderTest : public testing::ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    program_ = {Path("program"), true};
    fs::create_directory(program_.path);
    user_ = {Path("xdg").string(), Path("home").string()};
  }
  fs::path Find() { return FindDataFolder(program_, user_, messages_); }

  ProgramFolder program_;
  UserFolders user_;
  RecordingMessageSink messages_;
};

TEST_F(DataFolderTest, AFirstRunRemembersTheDefaultAndCreatesThePerUserFolder) {
  const fs::path folder = Find();
  EXPECT_EQ(folder.string(), Path("xdg").string() + "/Quillon/");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(Get(program_.path / "sol_fold.dat"), "[Default Data Folder]\r\n");
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(DataFolderTest, AnOlderInstallationKeepsItsDataFolder) {
  fs::create_directory(program_.path / "data");
  Put(program_.path / "data" / "cfg.dat", "");
  const std::string expected = (program_.path / "data").string() + "/";
  EXPECT_EQ(Find().string(), expected);
  EXPECT_EQ(Get(program_.path / "sol_fold.dat"), expected + "\r\n");
}

TEST_F(DataFolderTest, TheFirstLineOfSolFoldNamesTheFolder) {
  struct Case {
    std::string line;
    std::string expected;
  };
  const std::vector<Case> cases{
      {Path("mine").string(), Path("mine").string() + "/"},
      {Path("mine").string() + "/   \r\nsecond line", Path("mine").string() + "/"},
      {"relative", program_.path.string() + "/relative/"},
      {"[Default Data Folder]", Path("xdg").string() + "/Quillon/"},
      {"[Default Data Folder] and more", Path("xdg").string() + "/Quillon/"},
      {"", Path("xdg").string() + "/Quillon/"},
  };
  for (const Case& c : cases) {
    Put(program_.path / "sol_fold.dat", c.line);
    const fs::path folder = Find();
    EXPECT_EQ(folder.string(), c.expected) << c.line;
    EXPECT_TRUE(fs::is_directory(folder)) << c.line;
    EXPECT_EQ(Get(program_.path / "sol_fold.dat"), c.line) << "sol_fold.dat must not change";
  }
}

TEST_F(DataFolderTest, TheDefaultFollowsTheDesktopsDataFolder) {
  struct Case {
    UserFolders user;
    std::string expected;
  };
  const std::vector<Case> cases{
      {{"/x/data", "/home/ann"}, "/x/data/Quillon/"},
      {{"", "/home/ann"}, "/home/ann/.local/share/Quillon/"},
      {{"relative/data", "/home/ann"}, "/home/ann/.local/share/Quillon/"},
      {{"", ""}, program_.path.string() + "/Data/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DefaultDataFolder(program_, c.user).string(), c.expected) << c.user.xdgDataHome;
  }
}

TEST_F(DataFolderTest, AnInstalledProgramWritesNothingBesideItself) {
  program_.writable = false;
  EXPECT_EQ(Find().string(), Path("xdg").string() + "/Quillon/");
  WriteVersionMarker(program_);
  EXPECT_TRUE(fs::is_empty(program_.path));
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(DataFolderTest, AFailedSaveIsReportedAndTheDefaultIsUsed) {
  program_.path = Path("vanished");  // claimed writable, but not there to write in
  EXPECT_EQ(Find().string(), Path("xdg").string() + "/Quillon/");
  EXPECT_THAT(messages_.messages,
              ElementsAre("Error saving the file: " + (program_.path / "sol_fold.dat").string() +
                          "\rNote: In Windows XP, only the User designated as \"Administrator\" "
                          "has the right to save this file."));
}

TEST_F(DataFolderTest, TheVersionMarkerIsWrittenOnce) {
  WriteVersionMarker(program_);
  EXPECT_EQ(Get(program_.path / "SOLV1000.DAT"), "Brindle version: 10.00\r\n");
  Put(program_.path / "SOLV1000.DAT", "edited");
  WriteVersionMarker(program_);
  EXPECT_EQ(Get(program_.path / "SOLV1000.DAT"), "edited");
}

}  // namespace
}  // namespace quillon
