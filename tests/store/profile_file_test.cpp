/*
 * Tests ProfileFile, which reads and writes keys in the sections of an ini-style text file. Most
 * tests put exact bytes on disk, act through the object, then compare either the value read or the
 * whole file. Comparing whole files shows that a write leaves other lines alone, that a refused
 * write changes nothing and that no temporary file stays behind.
 */
#include "store/profile_file.h"

#include "tests/store/scratch_folder.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;

class ProfileFileTest : public testing::ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    file_ = Path("Cfg.dat");
  }
  std::filesystem::path file_;
};

TEST_F(ProfileFileTest, SectionsAndKeysMatchWithoutRegardToCase) {
  ProfileFile profile(file_);
  // The file does not exist yet, so this first write has to create it along with its section.
  EXPECT_TRUE(profile.WriteString("Preference", "Background_Def", "Y"));
  EXPECT_TRUE(profile.WriteString("PREFERENCE", "background_def", "N"));
  EXPECT_EQ(profile.ReadString("preference", "Background_def", "?"), "N");
  // The second write found the first line and changed its value alone. The spelling of the section
  // and key stays as first written.
  EXPECT_EQ(Get(file_), "[Preference]\r\nBackground_Def=N\r\n");
}

TEST_F(ProfileFileTest, WritesKeepEveryOtherLineAndEndLinesWithCrLf) {
  // The input has bare line feeds, a comment and a line without an equals sign. The last two must
  // survive the writes, and the line ends become CR LF.
  Put(file_, "; kept comment\n[Preference]\nGame=18\n\n[Users]\nUser001=Ann\ngarbage line\n");
  ProfileFile profile(file_);
  // The new key goes after Game=18 and before the blank line, so the gap between the sections is
  // kept.
  EXPECT_TRUE(profile.WriteString("Preference", "Card_Size", "L"));
  // A missing section is added at the end of the file, with a blank line before it.
  EXPECT_TRUE(profile.WriteString("Parameters", "Run_Exe", "3"));
  EXPECT_EQ(Get(file_),
            "; kept comment\r\n[Preference]\r\nGame=18\r\nCard_Size=L\r\n\r\n[Users]\r\n"
            "User001=Ann\r\ngarbage line\r\n\r\n[Parameters]\r\nRun_Exe=3\r\n");
  EXPECT_THAT(Names(), ElementsAre("Cfg.dat"));
}

TEST_F(ProfileFileTest, ValuesMayHoldEqualsSignsAndKeepTheirInnerBlanks) {
  ProfileFile profile(file_);
  // The line is split at its first equals sign, so the later ones belong to the value.
  EXPECT_TRUE(profile.WriteString("Users", "User001", "a=b = c"));
  EXPECT_EQ(profile.ReadString("Users", "User001", ""), "a=b = c");
  // Blanks around the key and at both ends of the value are cut, while the two between the words
  // stay.
  Put(file_, "[Users]\r\n  User002 =  two words  \r\n");
  EXPECT_EQ(profile.ReadString("Users", "User002", ""), "two words");
}

TEST_F(ProfileFileTest, DamagedFilesReadAsWhatCanBeFoundInThem) {
  struct Case {
    std::string name, text, expected;
  };
  // The text of the missing file case is not used, as the loop removes the file instead. The nul
  // case needs its length of 18, because a plain literal would stop at the first nul. A key
  // without an equals sign, or one outside a closed [P] header, counts as not there and gives the
  // default.
  const std::vector<Case> cases{
      {"missing file", "", "default"},
      {"lf only", "[P]\nk=lf\n", "lf"},
      {"cut in the last line", "[P]\r\nk=cut", "cut"},
      {"cut in the key", "[P]\r\nother=1\r\nk", "default"},
      {"byte-order mark", "\xEF\xBB\xBF[P]\r\nk=bom\r\n", "bom"},
      // Found by fuzzing: the mark that stayed became the file's start once saved.
      {"byte-order mark twice", "\xEF\xBB\xBF\xEF\xBB\xBF[P]\r\nk=bom\r\n", "bom"},
      {"nul bytes", std::string("[P]\r\nx=\0\0\r\nk=nul\r\n", 18), "nul"},
      {"unclosed header", "[P\r\nk=1\r\n", "default"},
      {"key before any section", "k=1\r\n[Q]\r\nk=2\r\n", "default"},
      {"binary noise", std::string("\x01\xff[\x80]=\r\r\n[P]\r\nk=noise\r\n"), "noise"},
      {"duplicate keys", "[P]\r\nk=first\r\nk=second\r\n", "first"},
      {"empty value", "[P]\r\nk=\r\n", ""},
  };
  for (const Case& c : cases) {
    if (c.name == "missing file") {
      std::filesystem::remove(file_);
    } else {
      Put(file_, c.text);
    }
    // A new object for each case, so nothing read from the previous text can answer for this one.
    ProfileFile profile(file_);
    EXPECT_EQ(profile.ReadString("P", "k", "default"), c.expected) << c.name;
    // A write keeps what was there and adds the new value readably.
    ASSERT_TRUE(profile.WriteString("P", "added", "yes")) << c.name;
    EXPECT_EQ(profile.ReadString("P", "added", ""), "yes") << c.name;
    // The write must not change how the damaged part reads. After "k=cut", for example, it has to
    // end that line before adding its own, or the two would run together.
    EXPECT_EQ(profile.ReadString("P", "k", "default"), c.expected) << c.name;
  }
}

TEST_F(ProfileFileTest, ReadIntegerGivesTheDefaultForAnythingButAWholeNumber) {
  // Blanks around the number and a leading sign are accepted. 12x gives the default instead of 12,
  // and 99999999999 does so because it does not fit an int.
  const std::vector<std::pair<std::string, int>> cases{
      {"12", 12},   {" -5 ", -5},        {"+7", 7},
      {"0011", 11}, {"abc", 99},         {"12x", 99},
      {"", 99},     {"99999999999", 99}, {"-2147483633", -2147483633},
  };
  ProfileFile profile(file_);
  for (const auto& [text, expected] : cases) {
    Put(file_, "[P]\r\nn=" + text + "\r\n");
    EXPECT_EQ(profile.ReadInteger("P", "n", 99), expected) << "'" << text << "'";
  }
}

TEST_F(ProfileFileTest, TwoObjectsOnOneFileSeeEachOthersWrites) {
  ProfileFile first(file_);
  ProfileFile second(file_);
  // This read comes before the file exists. It makes sure that the second object does not go on
  // answering from what it saw here.
  EXPECT_EQ(second.ReadString("P", "a", "none"), "none");
  ASSERT_TRUE(first.WriteString("P", "a", "1"));
  EXPECT_EQ(second.ReadString("P", "a", "none"), "1");
  // The second object must write on top of the first one's change. Saving an older view of the
  // file would lose a=1.
  ASSERT_TRUE(second.WriteString("P", "b", "2"));
  EXPECT_EQ(first.ReadString("P", "a", ""), "1");
  EXPECT_EQ(first.ReadString("P", "b", ""), "2");
}

TEST_F(ProfileFileTest, NamesThatWouldNotReadBackAreRefused) {
  ProfileFile profile(file_);
  ASSERT_TRUE(profile.WriteString("P", "k", "old"));
  const std::string before = Get(file_);
  EXPECT_FALSE(profile.WriteString("P", "a=b", "v"));
  EXPECT_FALSE(profile.WriteString("P", "[Q]", "v"));
  EXPECT_FALSE(profile.WriteString("P]", "k", "v"));
  EXPECT_FALSE(profile.WriteString("P", "", "v"));
  // One bad name refuses the whole batch. The good entry in front of it is not written either, so
  // k still reads old.
  EXPECT_FALSE(profile.WriteEntries({{"P", "k", "new"}, {"P", "x\ny", "v"}}));
  EXPECT_EQ(Get(file_), before);
  // A line break in a value cannot start a section of its own.
  EXPECT_TRUE(profile.WriteString("P", "k", "a\r\n[Q]\r\nz=1"));
  EXPECT_EQ(profile.ReadString("Q", "z", "none"), "none");
}

TEST_F(ProfileFileTest, AFileThatCannotBeReadIsNeverReplaced) {
  // A folder in the file's place exists but cannot be read as a file. A write that took this for
  // an empty or missing file could replace it and lose what is inside.
  std::filesystem::create_directory(file_);
  Put(file_ / "inside", "kept");
  ProfileFile profile(file_);
  EXPECT_EQ(profile.ReadString("P", "k", "default"), "default");
  EXPECT_FALSE(profile.WriteString("P", "k", "v"));
  EXPECT_EQ(Get(file_ / "inside"), "kept");
}

TEST_F(ProfileFileTest, DeleteKeyAndSectionKeys) {
  Put(file_, "[Users]\r\nUser001=Ann\r\nUser002=Bob\r\nUser003=Cy\r\n");
  ProfileFile profile(file_);
  // The keys come back in file order and in their stored spelling, although the section was asked
  // for in lower case.
  EXPECT_THAT(profile.ReadSectionKeys("users"), ElementsAre("User001", "User002", "User003"));
  EXPECT_TRUE(profile.DeleteKey("Users", "user002"));
  EXPECT_THAT(profile.ReadSectionKeys("Users"), ElementsAre("User001", "User003"));
  EXPECT_EQ(profile.ReadString("Users", "User002", "gone"), "gone");
}

TEST_F(ProfileFileTest, ASaveKeepsTheFilesPermissions) {
  Put(file_, "[P]\r\nk=1\r\n");
  // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so a save that
  // made a new file without copying the mode would show.
  std::filesystem::permissions(file_, std::filesystem::perms(0640));
  ProfileFile profile(file_);
  ASSERT_TRUE(profile.WriteString("P", "k", "2"));
  EXPECT_EQ(std::filesystem::status(file_).permissions(), std::filesystem::perms(0640));
}

}  // namespace
}  // namespace quillon
