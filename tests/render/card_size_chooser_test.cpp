#include "render/card_size_chooser.h"

#include <gtest/gtest.h>

#include "tests/render/fixture_libraries.h"

namespace quillon {
namespace {

using testing::FilledImage;
using testing::SheetImage;

class RecordingAdvice : public AdviceSink {
 public:
  void ShowAdvice(std::string_view key, const std::string& text) override {
    keys.emplace_back(key);
    texts.push_back(text);
  }
  std::vector<std::string> keys;
  std::vector<std::string> texts;
};

// One player's run of the program: its table, pictures and once-per-run notices.
struct ProgramRun {
  ProgramRun(ResourceLoader& loader, testing::MemoryPreferences& preferences,
             testing::RecordingErrorSink& messages, const std::filesystem::path& dataFolder,
             char size)
      : graphics(table, loader, preferences, messages, dataFolder),
        chooser(table, graphics, preferences, advice) {
    table.Write(pos::CardSizeClass, std::string(1, size));
    table.Write(pos::CardSet, "002");
    table.Write(pos::BackCard, "011");
    for (Field flag : {pos::CustomizedDeck, pos::CustomizedCardSet, pos::AdditionalCardSet,
                       pos::AdditionalDeck}) {
      table.Write(flag, "N");
    }
    table.Write(pos::GameName, "Klondike");
    table.mainGame.SetWord(word::CardSizeState, CardSizeNoticeAllowed);
  }
  CardSizeChooser::Result Open(int widthClass, int screenWidth) {
    table.SetParam(gp::WidthClass, widthClass);
    return chooser.ChooseCardSizeForGame(screenWidth);
  }
  std::string Size() const { return table.Read(pos::CardSizeClass); }

  Table table;
  RecordingAdvice advice;
  CardGraphics graphics;
  CardSizeChooser chooser;
};

class CardSizeChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The add-on library must open for class X; the pictures themselves do not matter here.
    folders.AddImage("SOL.RGF", "CB002H", FilledImage(8, 8, Qt::red));
    folders.AddImage("plus/soladd.rgf", "JOKER_X", FilledImage(102, 138, Qt::yellow));
    folders.WriteDataFile("custom card sets/Mine.crs",
                          testing::EncodedImage(SheetImage(71, 96, 12, 7), "BMP"));
    ASSERT_TRUE(folders.BuildLibraries());
    libraries.emplace(folders.ProgramFolder());
    ASSERT_TRUE(libraries->OpenMainLibrary(messages));
    loader.emplace(*libraries, messages);
  }
  std::unique_ptr<ProgramRun> NewRun(char size) {
    return std::make_unique<ProgramRun>(*loader, preferences, messages, folders.DataFolder(), size);
  }
  testing::FixtureFolders folders;
  testing::RecordingErrorSink messages;
  testing::MemoryPreferences preferences;
  std::optional<ResourceLibraries> libraries;
  std::optional<ResourceLoader> loader;
};

TEST_F(CardSizeChooserTest, SizeIsFittedToScreenAndGame) {
  struct Case {
    int screenWidth, widthClass;
    char size;
    const char* chosen;
    const char* set;
    std::string_view notice;  // advice key, empty for none
    const char* remembered;   // the player's size kept for a game that fits
    bool fits;                // the player's size serves: Customize stays usable
  };
  for (const Case& c : {
           Case{640, 1, 'B', "M", "003", "Msg_Cards_Medium_640x480", "B", false},
           Case{640, 1, 'M', "M", "002", "", "", false},
           Case{800, 2, 'B', "M", "003", "Msg_Cards_Medium_800x600", "B", false},
           Case{800, 2, 'M', "M", "002", "", "", false},
           Case{1024, 2, 'B', "B", "002", "", "B", false},
           Case{1024, 2, 'S', "B", "001", "Msg_Cards_Large", "S", false},
           Case{1024, 2, 'X', "B", "001", "Msg_Extra_Large_Cards", "X", false},
           Case{800, 1, 'X', "B", "001", "Msg_Extra_Large_Cards", "X", false},
           Case{800, 0, 'X', "S", "001", "Msg_Extra_Large_Cards", "X", false},
           Case{800, 1, 'S', "B", "001", "Msg_Cards_Large", "S", false},
           Case{600, 0, 'S', "B", "001", "Msg_Cards_Large", "S", false},
           Case{1280, 2, 'X', "X", "002", "", "", true},
           Case{1024, 1, 'S', "S", "002", "", "", true},
           Case{640, 0, 'B', "B", "002", "", "", true},
       }) {
    SCOPED_TRACE(std::to_string(c.screenWidth) + " wide, class " + std::to_string(c.widthClass) +
                 ", size " + c.size);
    auto run = NewRun(c.size);
    const auto result = run->Open(c.widthClass, c.screenWidth);
    EXPECT_EQ(run->Size(), c.chosen);
    EXPECT_EQ(run->table.Read(pos::CardSet), c.set);
    EXPECT_EQ(run->advice.keys, c.notice.empty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{std::string(c.notice)});
    EXPECT_EQ(run->table.Read(pos::SavedCardSizeClass), c.remembered);
    EXPECT_EQ(result.enableCustomize, c.fits);
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CardSizeChooserTest, NoticesNameTheGameAndComeOncePerRun) {
  auto run = NewRun('X');
  run->Open(2, 1024);
  ASSERT_EQ(run->advice.texts.size(), 1u);
  EXPECT_EQ(run->advice.texts[0],
            "You have selected the Extra Large size Cards Set. It's possible to play Klondike "
            "using a predefined Cards Set.");
  EXPECT_EQ(run->table.mainGame.Word(word::CardSizeState), CardSizeNoticeGiven);

  // An ordinary game brings the player's size back; the next wide game shrinks it again
  // without a second notice.
  const auto ordinary = run->Open(1, 1024);
  EXPECT_TRUE(ordinary.enableCustomize);
  EXPECT_TRUE(ordinary.applied);
  EXPECT_EQ(run->Size(), "X");
  EXPECT_EQ(run->table.Read(pos::CardSet), "002");
  EXPECT_EQ(run->table.Read(pos::SavedCardSizeClass), "");
  EXPECT_EQ(run->table.Read(pos::SavedCardSet), "");
  run->table.mainGame.SetWord(word::CardSizeState, CardSizeNoticeAllowed);
  run->Open(2, 1024);
  EXPECT_EQ(run->Size(), "B");
  EXPECT_EQ(run->advice.texts.size(), 1u);

  auto narrow = NewRun('B');
  narrow->table.Write(pos::GameName, "Spider");
  narrow->Open(1, 640);
  narrow->table.mainGame.SetWord(word::CardSizeState, CardSizeNoticeAllowed);
  narrow->Open(2, 800);  // already shrunk: the state says nothing more is explained
  ASSERT_EQ(narrow->advice.texts.size(), 1u);
  EXPECT_EQ(narrow->advice.texts[0],
            "Your video card's display is 640x480 pixels. For the best graphics display the "
            "screen resolution should be set to 800x600 pixels or higher. However, it's possible "
            "to play Spider using a predefined cards set.");
}

TEST_F(CardSizeChooserTest, GameRestoredAtStartUpNeverExplainsItself) {
  for (char size : {'S', 'X'}) {
    auto run = NewRun(size);
    run->table.mainGame.SetWord(word::CardSizeState, CardSizeNoticeAtStartUp);
    run->Open(2, 1024);
    EXPECT_EQ(run->Size(), "B");
    EXPECT_TRUE(run->advice.keys.empty()) << size;
  }
}

TEST_F(CardSizeChooserTest, PlayersOwnCardSetComesBackWithTheSize) {
  auto run = NewRun('B');
  run->table.Write(pos::CustomizedCardSet, "Y");
  preferences.values["Customized_Cards_Set"] = "Mine";
  run->Open(1, 640);
  EXPECT_EQ(run->Size(), "M");
  EXPECT_EQ(run->table.Read(pos::CustomizedCardSet), "N");
  EXPECT_EQ(run->table.Read(pos::SavedCustomizedCardSet), "Y");
  EXPECT_EQ(preferences.ReadPreference("Customized_Cards_Set_Old_Big"), "Mine");

  const auto result = run->Open(0, 640);
  EXPECT_TRUE(result.applied);
  EXPECT_EQ(run->Size(), "B");
  EXPECT_EQ(run->table.Read(pos::CustomizedCardSet), "Y");
  EXPECT_EQ(preferences.ReadPreference("Customized_Cards_Set"), "Mine");
  EXPECT_EQ(preferences.ReadPreference("Customized_Cards_Set_Old_Big"), "");
  EXPECT_EQ(run->graphics.Images().faces[0].pixel(5, 5), testing::CellColour(7, 0, 0));
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CardSizeChooserTest, PicturesReloadWhenSizeOrSuitCountChanges) {
  auto run = NewRun('B');
  EXPECT_TRUE(run->Open(1, 1280).applied);  // nothing loaded yet
  EXPECT_FALSE(run->Open(1, 1280).applied);
  run->table.SetParam(gp::CardSetSwitch, 2);
  EXPECT_TRUE(run->Open(1, 1280).applied);
  EXPECT_FALSE(run->Open(1, 1280).applied);
  EXPECT_TRUE(run->Open(1, 640).applied);
}

}  // namespace
}  // namespace quillon
