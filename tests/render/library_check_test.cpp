// A damaged resource library is refused before Qt follows its offsets, and is then treated
// exactly as a missing one.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <span>

#include "render/resource_libraries.h"
#include "render/resource_library_check.h"
#include "tests/render/fixture_libraries.h"

namespace quillon::testing {
namespace {

class LibraryCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folders.AddImage("SOL.RGF", "SPLASH", FilledImage(40, 30, Qt::darkGreen));
    folders.AddImage("SOL.RGF", "CB001H", SheetImage(71, 96, 3, 1));
    ASSERT_TRUE(folders.BuildLibraries());
    QFile file(QString::fromStdString(Path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    whole = file.readAll();
  }
  std::string Path() const { return (folders.ProgramFolder() / "SOL.RGF").string(); }
  static bool IsWhole(const QByteArray& bytes) {
    return ResourceLibraryIsWhole(
        std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size())));
  }
  static std::uint32_t Number(const QByteArray& b, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
  }
  static void SetNumber(QByteArray& b, qsizetype at, std::uint32_t v) {
    for (int i = 3; i >= 0; --i, v >>= 8) b[at + i] = static_cast<char>(v & 0xff);
  }
  // A tree node is 14 bytes, and 8 more from version 2 on (its time of change).
  qsizetype NodeSize() const { return Number(whole, 4) >= 2 ? 22 : 14; }
  qsizetype Node(int n) const { return Number(whole, 8) + NodeSize() * n; }
  // The first node that is a file (its flags without the directory bit, 2).
  int FileNode() const {
    for (int n = 1; Node(n) + NodeSize() <= whole.size(); ++n) {
      if ((static_cast<unsigned char>(whole[Node(n) + 5]) & 2) == 0) return n;
    }
    return -1;
  }

  FixtureFolders folders;
  QByteArray whole;
};

TEST_F(LibraryCheckTest, AWholeLibraryOpens) {
  EXPECT_TRUE(IsWhole(whole));
  ResourceLibraries libraries(folders.ProgramFolder());
  RecordingErrorSink messages;
  EXPECT_TRUE(libraries.OpenMainLibrary(messages));
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(LibraryCheckTest, EveryCutOfTheFileIsRefused) {
  for (qsizetype size = 0; size < whole.size(); size += 37) {
    EXPECT_FALSE(IsWhole(whole.left(size))) << "cut to " << size << " bytes";
  }
}

TEST_F(LibraryCheckTest, DamagedOffsetsAreRefusedAndTheLibraryCountsAsMissing) {
  const int file = FileNode();
  ASSERT_GT(file, 0);
  struct Case {
    const char* what;
    std::function<void(QByteArray&)> damage;
  };
  const Case cases[] = {
      {"another magic", [](QByteArray& b) { b[0] = 'x'; }},
      {"an unknown version", [](QByteArray& b) { SetNumber(b, 4, 9); }},
      {"the tree past the end",
       [&](QByteArray& b) { SetNumber(b, 8, static_cast<std::uint32_t>(b.size() + 10)); }},
      {"the names past the end",
       [&](QByteArray& b) { SetNumber(b, 16, static_cast<std::uint32_t>(b.size())); }},
      {"a root with countless children",
       [&](QByteArray& b) { SetNumber(b, Node(0) + 6, 0xffffffffu); }},
      {"a root that is its own child", [&](QByteArray& b) { SetNumber(b, Node(0) + 10, 0); }},
      {"a file whose data lies past the end",
       [&](QByteArray& b) { SetNumber(b, Node(file) + 10, 0x7fffffffu); }},
      {"a file whose name lies past the end",
       [&](QByteArray& b) { SetNumber(b, Node(file), 0x7fffffffu); }},
      {"a block marked packed that would unpack to 2 GB",
       [&](QByteArray& b) {
         b[Node(file) + 5] = static_cast<char>(b[Node(file) + 5] | 1);
         SetNumber(b, Number(b, 12) + Number(b, Node(file) + 10) + 4, 0x7fffffffu);
       }},
  };
  for (const Case& c : cases) {
    QByteArray damaged = whole;
    c.damage(damaged);
    EXPECT_FALSE(IsWhole(damaged)) << c.what;
    folders.WriteProgramFile("SOL.RGF", damaged);
    ResourceLibraries libraries(folders.ProgramFolder());
    RecordingErrorSink messages;
    EXPECT_FALSE(libraries.OpenMainLibrary(messages)) << c.what;
    EXPECT_EQ(messages.messages, std::vector<std::string>{"Can't find/load " + Path()}) << c.what;
  }
}

}  // namespace
}  // namespace quillon::testing
