#include "render/add_on_lists.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/render/fixture_libraries.h"

namespace quillon {
namespace {

class AddOnLists : public ::testing::Test {
 protected:
  void SetUp() override {
    folders.WriteProgramFile("plus/c01.dat",
                             "C01=Big Dondorf\r\nC02=Dondorf\r\nC03=Ornamental\r\nbroken line\r\n");
    folders.WriteProgramFile("plus/d01.dat", "D01=Ornamental\n");
    folders.WriteProgramFile("plus/b01.dat", "B01=Green felt\n");
  }
  std::string LookUp(std::string_view name, std::string_view kind) {
    return LookUpAddOnResource(folders.ProgramFolder(), name, kind, messages);
  }
  testing::FixtureFolders folders;
  RecordingMessageSink messages;
};

TEST_F(AddOnLists, DisplayNameGivesTheResourceOfItsList) {
  struct Case {
    std::string_view name, kind, resource;
  };
  for (const Case& c :
       {Case{"Dondorf", "cards", "C02"}, Case{"Big Dondorf", "Cards", "C01"},
        Case{"Ornamental", "CARDS", "C03"}, Case{"Ornamental", "decks", "D01"},
        Case{"Green felt", "Backgrounds", "B01"},
        // Only whole display names match: "Big Dondorf" is not "Dondorf".
        Case{"dorf", "cards", ""}, Case{"dondorf", "cards", ""}, Case{"Green felt", "cards", ""},
        Case{"", "cards", ""}, Case{"broken line", "cards", ""}}) {
    EXPECT_EQ(LookUp(c.name, c.kind), c.resource) << c.name << " / " << c.kind;
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AddOnLists, MissingListFileGivesNothingWithoutMessage) {
  std::filesystem::remove(folders.ProgramFolder() / "plus" / "d01.dat");
  EXPECT_EQ(LookUp("Ornamental", "decks"), "");
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AddOnLists, UnknownKindIsReported) {
  EXPECT_EQ(LookUp("Dondorf", "faces"), "");
  EXPECT_EQ(messages.messages, std::vector<std::string>{"File not found:"});
}

}  // namespace
}  // namespace quillon
