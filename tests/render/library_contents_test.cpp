// The built libraries against the art manifest: every resource the program asks for loads
// through the loaders, from the library the manifest names, at the manifest's size.
#include <gtest/gtest.h>

#include <QFile>
#include <fstream>
#include <sstream>

#include "render/add_on_lists.h"
#include "render/resource_loader.h"

namespace quillon {
namespace {

struct ManifestRow {
  std::string library, name, kind;
  int width = 0, height = 0;
};

std::vector<ManifestRow> ReadManifest() {
  std::vector<ManifestRow> rows;
  std::ifstream file(QUILLON_MANIFEST);
  std::string line;
  std::getline(file, line);  // header
  while (std::getline(file, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    ManifestRow row;
    std::string width, height;
    std::getline(fields, row.library, '\t');
    std::getline(fields, row.name, '\t');
    std::getline(fields, row.kind, '\t');
    std::getline(fields, width, '\t');
    std::getline(fields, height, '\t');
    row.width = std::atoi(width.c_str());
    row.height = std::atoi(height.c_str());
    rows.push_back(row);
  }
  return rows;
}

Library LibraryOf(const std::string& file) {
  if (file == "plus/soladd.rgf") return Library::AddOn;
  if (file == "plus/c01.rgf") return Library::CardSets;
  if (file == "plus/d01.rgf") return Library::Decks;
  if (file == "plus/b01.rgf") return Library::Backgrounds;
  return Library::Main;
}

class BuiltLibraries : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QUILLON_LIBRARIES_BUILT) GTEST_SKIP() << "the art builder is not part of this build";
    ASSERT_TRUE(libraries.OpenMainLibrary(messages));
  }
  RecordingMessageSink messages;
  ResourceLibraries libraries{QUILLON_OUTPUT_DIR};
  ResourceLoader loader{libraries, messages};
};

// What is wrong with one manifest row as the loaders see it; empty when it loads.
std::string Problem(ResourceLoader& loader, const ManifestRow& row) {
  const Library library = LibraryOf(row.library);
  const QSize expected(row.width, row.height);
  if (row.kind == "wave") {
    if (library != Library::Main) return "sounds must be in SOL.RGF";
    const auto url = loader.SoundUrl(row.name);
    if (!url) return "no sound";
    QFile file(":" + url->path());
    if (!file.open(QIODevice::ReadOnly) || !file.read(4).startsWith("RIFF"))
      return "not a wave file";
    return {};
  }
  if (row.kind == "cursor") {
    const auto cursor = loader.LoadResourceCursor(row.name);
    if (!cursor) return "no cursor";
    if (cursor->image.size() != expected) return "cursor of another size";
    if (cursor->image.text("HotSpotX").isEmpty() || cursor->image.text("HotSpotY").isEmpty()) {
      return "cursor without hot spot";
    }
    return {};
  }
  if (row.kind != "bitmap") return "unknown kind " + row.kind;
  QImage bitmap;
  if (library == Library::Main || library == Library::AddOn) {
    // The name alone must lead the loader to the manifest's library.
    if (IsAddOnResourceName(row.name) != (library == Library::AddOn)) return "in the wrong library";
    if (!loader.LoadResourceBitmap(bitmap, row.name)) return "no bitmap";
  } else {
    bitmap = loader.LoadLibraryBitmap(library, row.name);
    if (bitmap.isNull()) return "no bitmap";
  }
  if (bitmap.size() != expected) {
    return "bitmap of " + std::to_string(bitmap.width()) + "x" + std::to_string(bitmap.height());
  }
  return {};
}

TEST_F(BuiltLibraries, EveryManifestResourceLoadsFromItsLibraryAtItsSize) {
  const auto rows = ReadManifest();
  ASSERT_GT(rows.size(), 100u);
  std::vector<std::string> problems;
  for (const ManifestRow& row : rows) {
    const std::string problem = Problem(loader, row);
    if (!problem.empty()) problems.push_back(row.library + " " + row.name + ": " + problem);
  }
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first: " << problems.front();
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(BuiltLibraries, ListFilesNameLoadableResources) {
  struct List {
    const char* file;
    const char* kind;
    Library library;
  };
  for (const List& list :
       {List{"c01.dat", "Cards", Library::CardSets}, List{"d01.dat", "Decks", Library::Decks},
        List{"b01.dat", "Backgrounds", Library::Backgrounds}}) {
    std::ifstream file(std::string(QUILLON_OUTPUT_DIR) + "/plus/" + list.file);
    ASSERT_TRUE(file) << list.file;
    std::string line;
    int items = 0;
    while (std::getline(file, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const auto equals = line.find('=');
      ASSERT_NE(equals, std::string::npos) << list.file << ": " << line;
      const std::string resource =
          LookUpAddOnResource(QUILLON_OUTPUT_DIR, line.substr(equals + 1), list.kind, messages);
      EXPECT_EQ(resource, line.substr(0, equals)) << list.file << ": names must be unique";
      EXPECT_FALSE(loader.LoadLibraryBitmap(list.library, resource).isNull()) << line;
      ++items;
    }
    EXPECT_GT(items, 0) << list.file;
  }
}

}  // namespace
}  // namespace quillon
