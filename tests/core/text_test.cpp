#include <gtest/gtest.h>

#include "core/text.h"

namespace quillon {
namespace {

TEST(Text, ZeroFilled) {
  EXPECT_EQ(ZeroFilled(18, 4), "0018");
  EXPECT_EQ(ZeroFilled(-1, 4), "-001");
  EXPECT_EQ(ZeroFilled(1000, 3), "***");
  EXPECT_EQ(ZeroFilled(3, 3), "003");
  EXPECT_EQ(ZeroFilled(0, 13), "0000000000000");
  EXPECT_EQ(ZeroFilled(-1000, 4), "****");
}

TEST(Text, RightCharsPadAndTrim) {
  EXPECT_EQ(RightChars("014027", 3), "027");
  EXPECT_EQ(RightChars("01", 3), "01");
  EXPECT_EQ(RightChars("01", 0), "");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  EXPECT_EQ(PadRight("abcdef", 4), "abcd");
  EXPECT_EQ(CharString('x', 3), "xxx");
  EXPECT_EQ(CharString('x', -1), "");
  EXPECT_EQ(TrimRightBlanks("  a b  "), "  a b");
  EXPECT_EQ(TrimLeftBlanks("  a b  "), "a b  ");
  EXPECT_EQ(TrimRightBlanks("   "), "");
  EXPECT_EQ(TrimLeftBlanks("   "), "");
}

TEST(Text, ReplaceAtAndReplaceChar) {
  EXPECT_EQ(ReplaceAt("abcdef", 2, 3, "XY"), "aXYef");
  EXPECT_EQ(ReplaceAt("abc", 4, 0, "d"), "abcd");
  EXPECT_EQ(ReplaceAt("abc", 2, 10, ""), "a");
  EXPECT_EQ(ReplaceChar("a\\b\\c", '\\', "/"), "a/b/c");
}

TEST(Text, SectionLinesCollectsEveryMatchingSection) {
  const std::vector<std::string> lines = {"[Sect1]",       "a", "b", "[Sect2]", "c",
                                          "[Sect1] again", "d"};
  EXPECT_EQ(SectionLines(lines, "[Sect1]"), (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(SectionLines(lines, "[Sect2]"), (std::vector<std::string>{"c"}));
  EXPECT_TRUE(SectionLines(lines, "[SectS]").empty());
}

TEST(Text, FileNamesAndIntegers) {
  EXPECT_TRUE(IsValidFileName("My deck"));
  for (const char* bad : {"a/b", "a\\b", "c:", "*", "?", "\"", "<", ">", "|"}) {
    EXPECT_FALSE(IsValidFileName(bad)) << bad;
  }
  long long value = 0;
  EXPECT_TRUE(ParseInteger("-42", value));
  EXPECT_EQ(value, -42);
  EXPECT_FALSE(ParseInteger("4x", value));
  EXPECT_FALSE(ParseInteger("", value));
}

}  // namespace
}  // namespace quillon
