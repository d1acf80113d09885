/*
 * Tests SectionedFile, the engine that edits statistics files of bracketed sections and key lines
 * directly on disk. Most tests put known bytes in STAT.DAT, make one or more calls and compare the
 * whole file, so a stray blank line or a lost byte shows. An edit takes one of three paths:
 * overwriting a value in place, rebuilding one section through a temporary file, or adding a
 * section at the end. Error texts go to a recording sink, which lets the tests tell a reported
 * failure from a silent one.
 */
#include "store/sectioned_file.h"

#include <sys/stat.h>

#include "store/keyed_lines.h"
#include "tests/store/scratch_folder.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;

// The first section with its blank line is 31 bytes long, a count that a later test relies on. The
// last section has no blank line after it.
const std::string kStats =
    "[0018]\r\nWon=0005\r\nLost=0002\r\n\r\n"
    "[0022]\r\nWon=0001\r\nLost=0009\r\n\r\n"
    "[0035]\r\nWon=0003\r\n";

class SectionedFileTest : public testing::ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    file_ = Path("STAT.DAT");
  }
  // Has to stand before engine_, as members are built in this order and the engine is built from
  // it.
  RecordingMessageSink messages_;
  SectionedFile engine_{messages_};
  std::filesystem::path file_;
};

TEST_F(SectionedFileTest, FindSectionSeesHeadersAcrossTheBlockBoundary) {
  // Headers starting anywhere around byte 8192, so that some are cut in two by the block reads.
  for (std::size_t start = 8180; start <= 8194; ++start) {
    // The filler is start - 2 letters and a two-byte line end, so the header begins exactly at
    // offset start. The eight bytes of [Target] are cut by the boundary for starts 8185 to 8191,
    // and at 8193 it is the line end before them that is cut.
    const std::string filler = std::string(start - 2, 'x') + "\r\n";
    Put(file_, filler + "[Target]\r\nk=v\r\n");
    const auto offset = engine_.FindSection(file_, "[Target]");
    ASSERT_TRUE(offset.has_value()) << "header at " << start;
    EXPECT_EQ(*offset, start);
    // Reading the value goes on past the header, so this also checks that the lines after it are
    // found from the right place.
    EXPECT_EQ(engine_.ReadValue(file_, "Target", "", "k").value, "v") << "header at " << start;
  }
}

TEST_F(SectionedFileTest, FindSectionIgnoresAHeaderInsideAValueAndMissingFiles) {
  const std::string text = "[A]\r\nnote=see [B] below\r\n[B]\r\nx=1\r\n";
  Put(file_, text);
  // The text [B] first appears inside the note at offset 14, but the header is at 25. Adding 2
  // steps over the line end that was part of the search.
  EXPECT_EQ(engine_.FindSection(file_, "[B]"), text.find("\r\n[B]") + 2);
  EXPECT_EQ(engine_.FindSection(file_, "[C]"), std::nullopt);
  EXPECT_EQ(engine_.FindSection(Path("none.dat"), "[A]"), std::nullopt);
}

TEST_F(SectionedFileTest, ReadValueMatchesKeysByTheirLeadingCharacters) {
  // Won_all comes before Won on purpose, since a key matches any line that begins with it.
  Put(file_, "[S]\r\nWon_all=5   \r\nWon=7\r\n[T]\r\nLost=1\r\n");
  struct Case {
    std::string section, key;
    bool found;
    std::string value;
  };
  const std::vector<Case> cases{
      {"S", "Won", true, "5"},  // the first line that begins with the key, blanks cut
      {"S", "Won_all", true, "5"},
      {"S", "Lost", false, "dflt"},  // the next section's keys are not this section's
      {"T", "Lost", true, "1"},      // the last section runs to the end of the file
      {"U", "Won", false, "dflt"},
  };
  for (const Case& c : cases) {
    const ValueLookup got = engine_.ReadValue(file_, c.section, "dflt", c.key);
    EXPECT_EQ(got.found, c.found) << c.section << "/" << c.key;
    EXPECT_EQ(got.value, c.value) << c.section << "/" << c.key;
  }
  // A missing file gives the default just as a missing key does, without an error of its own.
  EXPECT_EQ(engine_.ReadValue(Path("none.dat"), "S", "d", "Won").value, "d");
}

TEST_F(SectionedFileTest, ReadKeysFillsWhatItFindsAndKeepsDefaultsForTheRest) {
  Put(file_, kStats);
  // The keys are asked for in the opposite order to the file. The values follow the order of the
  // question, not that of the lines.
  const KeysLookup both = engine_.ReadKeys(file_, "0022", {"Lost", "Won"}, {"a", "b"});
  EXPECT_TRUE(both.allFound);
  EXPECT_THAT(both.values, ElementsAre("0009", "0001"));
  // One key is missing, so allFound is false, yet the value that was found is still filled in.
  // Only the missing one keeps its default b.
  const KeysLookup partial = engine_.ReadKeys(file_, "0035", {"Won", "Lost"}, {"a", "b"});
  EXPECT_FALSE(partial.allFound);
  EXPECT_THAT(partial.values, ElementsAre("0003", "b"));
  const KeysLookup none = engine_.ReadKeys(Path("none.dat"), "0022", {"Won"}, {"z"});
  EXPECT_FALSE(none.allFound);
  EXPECT_THAT(none.values, ElementsAre("z"));
}

TEST_F(SectionedFileTest, ListsSectionsAndTheNonEmptyLinesOfOne) {
  Put(file_, kStats);
  EXPECT_THAT(engine_.ListSections(file_), ElementsAre("0018", "0022", "0035"));
  // The blank line that ends the section is left out.
  EXPECT_THAT(engine_.ReadSectionLines(file_, "0022"), ElementsAre("Won=0001", "Lost=0009"));
  // A section that is not there looks the same to the caller as one without lines.
  EXPECT_TRUE(engine_.ReadSectionLines(file_, "0099").empty());
  EXPECT_TRUE(engine_.ListSections(Path("none.dat")).empty());
}

TEST_F(SectionedFileTest, AnEqualWidthValueIsOverwrittenInPlace) {
  Put(file_, kStats);
  // The inode number tells the two ways of writing apart. A new file moved over the old one has
  // another number, while an overwrite keeps it.
  struct stat before {};
  ::stat(file_.c_str(), &before);
  // 0010 is as wide as the 0009 it replaces, so no byte after it has to move.
  EXPECT_TRUE(engine_.WriteValue(file_, "0022", "Lost", "0010"));
  std::string expected = kStats;
  // Adding 5 skips "Lost=", so just the four digits are replaced in the expected text.
  expected.replace(expected.find("Lost=0009") + 5, 4, "0010");
  EXPECT_EQ(Get(file_), expected);
  struct stat after {};
  ::stat(file_.c_str(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was rewritten, not updated in place";
}

TEST_F(SectionedFileTest, ANewKeyRebuildsTheSectionWithOneBlankLineBeforeTheNext) {
  // There is no blank line between the sections here, so the one in the result comes from the
  // rebuild.
  Put(file_, "[0018]\r\nWon=0005\r\n[0022]\r\nWon=0001\r\n");
  EXPECT_TRUE(engine_.WriteValue(file_, "0018", "Lost", "0002"));
  EXPECT_EQ(Get(file_), "[0018]\r\nWon=0005\r\nLost=0002\r\n\r\n[0022]\r\nWon=0001\r\n");
  EXPECT_THAT(Names(), ElementsAre("STAT.DAT"));
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(SectionedFileTest, AValueOfAnotherWidthRebuildsTheSectionInsteadOfOverrunningIt) {
  Put(file_, kStats);
  // Six digits do not fit over the four of 0005. Written in place they would cover the line end
  // and join this line to the next.
  EXPECT_TRUE(engine_.WriteValue(file_, "0018", "Won", "123456"));
  // From byte 31 on, where [0022] begins, the file must be unchanged.
  EXPECT_EQ(Get(file_), "[0018]\r\nWon=123456\r\nLost=0002\r\n\r\n" + kStats.substr(31));
}

TEST_F(SectionedFileTest, AMissingSectionIsAppendedAfterALineEnd) {
  Put(file_, kStats);
  EXPECT_TRUE(engine_.WriteValue(file_, "0040", "Won", "0001"));
  // The added section gets a blank line before it and none after it, unlike a section that is
  // rebuilt.
  EXPECT_EQ(Get(file_), kStats + "\r\n[0040]\r\nWon=0001\r\n");
}

TEST_F(SectionedFileTest, WritingToAMissingFileReportsItAndCreatesNothing) {
  // Writing a value needs a file that is already there. CreateEmptyFile is the call that makes
  // one.
  EXPECT_FALSE(engine_.WriteValue(file_, "0018", "Won", "0001"));
  EXPECT_THAT(messages_.messages, ElementsAre("Cannot open file " + file_.string()));
  EXPECT_TRUE(Names().empty());
}

TEST_F(SectionedFileTest, ReplaceSectionRewritesOnlyThatSection) {
  struct Case {
    std::string before, section, after;
  };
  // The old keys are dropped and not merged with A and B. A rebuilt section ends in a blank line
  // even when it is the last one.
  const std::vector<Case> cases{
      {kStats, "0022",
       "[0018]\r\nWon=0005\r\nLost=0002\r\n\r\n[0022]\r\nA=1\r\nB=2\r\n\r\n[0035]\r\nWon=0003\r\n"},
      // The last section's body runs to the end of the file.
      {kStats, "0035", kStats.substr(0, kStats.find("[0035]")) + "[0035]\r\nA=1\r\nB=2\r\n\r\n"},
      // A header on the last line without a line end still gets one.
      {"[X]\r\nq=1\r\n[Y]", "Y", "[X]\r\nq=1\r\n[Y]\r\nA=1\r\nB=2\r\n\r\n"},
  };
  for (const Case& c : cases) {
    Put(file_, c.before);
    EXPECT_TRUE(engine_.ReplaceSection(file_, c.section, {{"A", "1"}, {"B", "2"}}));
    EXPECT_EQ(Get(file_), c.after) << c.section;
  }
  EXPECT_THAT(Names(), ElementsAre("STAT.DAT"));
}

TEST_F(SectionedFileTest, ReplaceSectionOfAMissingSectionChangesNothingAndLeavesNoTempFile) {
  Put(file_, kStats);
  // Unlike WriteValue, this call does not add a section that is missing.
  EXPECT_FALSE(engine_.ReplaceSection(file_, "0099", {{"A", "1"}}));
  EXPECT_EQ(Get(file_), kStats);
  EXPECT_THAT(Names(), ElementsAre("STAT.DAT"));
  // The missing file is reported by the return value alone. The message list is still empty after
  // both failures.
  EXPECT_FALSE(engine_.ReplaceSection(Path("none.dat"), "0018", {{"A", "1"}}));
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(SectionedFileTest, ATempFileThatCannotBeMadeIsReported) {
  // The folder is not there, so the temporary file beside the target cannot be made. That failure
  // gets a message, while a missing target in an existing folder does not.
  const auto file = Path("no-such-folder") / "STAT.DAT";
  EXPECT_FALSE(engine_.ReplaceSection(file, "0018", {{"A", "1"}}));
  EXPECT_THAT(messages_.messages, ElementsAre("Error creating temp file."));
}

TEST_F(SectionedFileTest, LineBreaksInKeysAndValuesCannotStartNewSections) {
  Put(file_, kStats);
  // CR and LF each become one blank, so every line break in the value turns into two and the text
  // stays on one line.
  EXPECT_TRUE(engine_.WriteValue(file_, "0018", "Note", "x\r\n[Evil]\r\ny=1"));
  EXPECT_THAT(engine_.ListSections(file_), ElementsAre("0018", "0022", "0035"));
  EXPECT_EQ(engine_.ReadValue(file_, "0018", "", "Note").value, "x  [Evil]  y=1");
}

TEST_F(SectionedFileTest, NamesThatWouldNotReadBackAsWrittenAreRefused) {
  struct Case {
    std::string section, key;
  };
  const std::vector<Case> refused{
      {"0018", "[0022]"},  // would shadow the section 0022
      {"0018", "a=b"},     // the value would begin inside the key
      {"0018", "Two\r\nlines"},
      {"0018", "  "},
      {"Two\nlines", "Won"},  // could never be found again
      {"", "Won"},
  };
  for (const Case& c : refused) {
    // Put back for each case, so that a write that slipped through in one case cannot disturb the
    // next.
    Put(file_, kStats);
    EXPECT_FALSE(engine_.WriteValue(file_, c.section, c.key, "0001")) << c.section << "/" << c.key;
    // A good key stands in front of the tested one. All names have to be checked before anything
    // is written, or Won=1 would already be in the file.
    EXPECT_FALSE(engine_.ReplaceSection(file_, c.section, {{"Won", "1"}, {c.key, "2"}})) << c.key;
    EXPECT_FALSE(engine_.AppendSection(file_, c.section, {{c.key, "2"}}))
        << c.section << "/" << c.key;
    EXPECT_EQ(Get(file_), kStats) << c.section << "/" << c.key;
  }
  // This is the section that a key named [0022] would have hidden.
  EXPECT_EQ(engine_.ReadValue(file_, "0022", "", "Won").value, "0001");
  EXPECT_THAT(Names(), ElementsAre("STAT.DAT"));
}

TEST_F(SectionedFileTest, AHeaderMatchesOnlyAsTheWholeLine) {
  // A player's name may hold a "]"; its section is not the section of the shorter name.
  Put(file_, "[Ann]x]\r\nWon=0009\r\n");
  EXPECT_EQ(engine_.FindSection(file_, "[Ann]"), std::nullopt);
  // Ann is not found in the header [Ann]x], so a new section is added instead of changing the
  // other player's Won.
  EXPECT_TRUE(engine_.WriteValue(file_, "Ann", "Won", "0001"));
  // The longer name has its own section, which now lies before Ann's. It is rebuilt without
  // touching the lines of Ann.
  EXPECT_TRUE(engine_.WriteValue(file_, "Ann]x", "Lost", "0002"));
  EXPECT_EQ(Get(file_), "[Ann]x]\r\nWon=0009\r\nLost=0002\r\n\r\n[Ann]\r\nWon=0001\r\n");
  EXPECT_EQ(engine_.ReadValue(file_, "Ann", "", "Won").value, "0001");
  EXPECT_EQ(engine_.ReadKeys(file_, "Ann", {"Won"}, {""}).values, std::vector<std::string>{"0001"});
  EXPECT_THAT(engine_.ReadSectionLines(file_, "Ann]x"), ElementsAre("Won=0009", "Lost=0002"));
  EXPECT_THAT(engine_.ListSections(file_), ElementsAre("Ann]x", "Ann"));
  // The name ends at the last bracket of the line, not at the first.
  EXPECT_EQ(SectionOfHeader("[Ann]x]"), "Ann]x");
}

TEST_F(SectionedFileTest, ARebuildKeepsTheLinesItDoesNotChangeByteForByte) {
  // A comment, a value with a blank in front and a line with blanks at its end. Reading these
  // lines into keys and values and writing them out again would alter them.
  const std::string others = "; a note\r\nWon= 0005\r\nodd line  \r\n";
  // Two blank lines end the section here. The rebuild leaves one, after the new key.
  Put(file_, "[0018]\r\n" + others + "\r\n\r\n[0022]\r\nWon=0001\r\n");
  EXPECT_TRUE(engine_.WriteValue(file_, "0018", "Lost", "0002"));
  EXPECT_EQ(Get(file_), "[0018]\r\n" + others + "Lost=0002\r\n\r\n[0022]\r\nWon=0001\r\n");
  // The shorter value forces a second rebuild, which must keep the lines as well and must not add
  // another blank line.
  EXPECT_TRUE(engine_.WriteValue(file_, "0018", "Lost", "12"));
  EXPECT_EQ(Get(file_), "[0018]\r\n" + others + "Lost=12\r\n\r\n[0022]\r\nWon=0001\r\n");
}

TEST_F(SectionedFileTest, CreateEmptyFileOnlyCreates) {
  EXPECT_TRUE(engine_.CreateEmptyFile(file_));
  EXPECT_EQ(Get(file_), "");
  Put(file_, kStats);
  // An existing file makes the call fail, so it cannot empty statistics that are already there.
  EXPECT_FALSE(engine_.CreateEmptyFile(file_));
  EXPECT_EQ(Get(file_), kStats);
}

TEST_F(SectionedFileTest, ReplaceInLinesReplacesTheTextAtItsColumn) {
  // Six lines, of which the fifth ends in a bare LF and the last has no line end. Both come out
  // with CR LF.
  Put(file_, "[Ann]\r\nAnnie=1\r\n  Ann\r\n[An\r\nx[Ann]\nlast");
  int lines = 0;
  // Columns count from 1. [Ann] stands at column 1 in the first line only, as x[Ann] has it at
  // column 2 and is left alone. The callback runs for all six lines, not just for the changed one.
  EXPECT_TRUE(engine_.ReplaceInLines(file_, 1, "[Ann]", "[Barbara]", [&] { ++lines; }));
  EXPECT_EQ(Get(file_), "[Barbara]\r\nAnnie=1\r\n  Ann\r\n[An\r\nx[Ann]\r\nlast\r\n");
  EXPECT_EQ(lines, 6);
  // At column 3 the text Ann is found in the third line and in x[Ann]. Annie=1 has it at column 1
  // and stays.
  EXPECT_TRUE(engine_.ReplaceInLines(file_, 3, "Ann", "Bo"));
  EXPECT_EQ(Get(file_), "[Barbara]\r\nAnnie=1\r\n  Bo\r\n[An\r\nx[Bo]\r\nlast\r\n");
  EXPECT_THAT(Names(), ElementsAre("STAT.DAT"));
  EXPECT_FALSE(engine_.ReplaceInLines(Path("none.dat"), 1, "a", "b"));
  EXPECT_TRUE(messages_.messages.empty());
}

}  // namespace
}  // namespace quillon
