#include "render/card_graphics.h"

#include <gtest/gtest.h>

#include <fstream>

#include "render/profile_preference_store.h"
#include "tests/render/fixture_libraries.h"

namespace quillon {
namespace {

using testing::CellColour;
using testing::EncodedImage;
using testing::FilledImage;
using testing::SheetImage;

constexpr std::string_view Line = "\n";
const QColor BackColour(30, 60, 200);
const QColor OtherBackColour(200, 30, 60);

// The blue channel of a fixture sheet tells which picture a face came from.
int BuiltInTag(char size, int suit) {
  return 10 * static_cast<int>(std::string_view("XSBML").find(size) + 1) + suit;
}
constexpr int WholeSheetTag = 99;

class CardGraphicsTest : public ::testing::Test {
 protected:
  CardGraphicsTest() {
    table.Write(pos::CardSizeClass, "B");
    table.Write(pos::CardSet, "001");
    table.Write(pos::BackCard, "011");
    for (Field flag : {pos::CustomizedDeck, pos::CustomizedCardSet, pos::AdditionalCardSet,
                       pos::AdditionalDeck}) {
      table.Write(flag, "N");
    }
    AddStandardSize('B', "SOL.RGF");
    AddStandardSize('S', "SOL.RGF");
    AddStandardSize('M', "SOL.RGF");
  }

  // The four suit sheets of a built-in set.
  void AddBuiltInSet(char size, const std::string& set) {
    const auto card = *FindCardSizeClass(size);
    for (int suit = 0; suit < 4; ++suit) {
      folders.AddImage("SOL.RGF", std::string("C") + size + set + SuitLetter(suit),
                       SheetImage(card.width, card.height, 3, BuiltInTag(size, suit)));
    }
  }

  // A built-in set 001, marker 009, back 011, shadows, borders and joker at one size.
  void AddStandardSize(char size, const std::string& addOnLibrary) {
    const auto card = *FindCardSizeClass(size);
    const std::string s(1, size);
    AddBuiltInSet(size, "001");
    folders.AddImage(addOnLibrary, "W" + s + "009", FilledImage(card.width, card.height, Qt::gray));
    folders.AddImage(addOnLibrary, "D" + s + "011",
                     FilledImage(card.width, card.height, BackColour));
    QImage shadow = FilledImage(4, card.height, Qt::white);
    shadow.setPixel(0, 0, qRgb(40, 40, 40));
    folders.AddImage(addOnLibrary, "SHADOW_" + s + "1", shadow);
    folders.AddImage(addOnLibrary, "SHADOW_" + s + "2", FilledImage(card.width, 4, Qt::white));
    QImage border = FilledImage(3, card.height, QColor(0, 0, 255));
    border.setPixel(1, 1, qRgb(90, 90, 90));
    folders.AddImage(addOnLibrary, "3D_BORDER_" + s + "1", border);
    folders.AddImage(addOnLibrary, "3D_BORDER_" + s + "2",
                     FilledImage(card.width, 3, QColor(0, 0, 255)));
    folders.AddImage(addOnLibrary, "JOKER_" + s, FilledImage(card.width, card.height, Qt::yellow));
  }

  void Start() {
    ASSERT_TRUE(folders.BuildLibraries());
    libraries.emplace(folders.ProgramFolder());
    ASSERT_TRUE(libraries->OpenMainLibrary(messages));
    loader.emplace(*libraries, messages);
    graphics.emplace(table, *loader, preferences, messages, folders.DataFolder());
    graphics->SetScreenWidth([this] { return screenWidth; });
  }

  std::string DataPath(const std::string& relative) const {
    return folders.DataFolder().string() + "/" + relative;
  }

  // The face of suit `suit`, card `k` (0 = ace) shows the cell of that card in the sheet.
  QRgb FaceCentre(int suit, int k) const {
    const QImage& face = graphics->Images().faces[static_cast<std::size_t>(suit * 13 + k)];
    if (face.isNull()) return 0;
    return face.pixel(face.width() / 2, face.height() / 2);
  }

  void UseCustomSet(const std::string& name) {
    table.Write(pos::CustomizedCardSet, "Y");
    preferences.values["Customized_Cards_Set"] = name;
  }

  void ExpectStandardCardsChosen(const char* letter = "B", const char* set = "001") {
    EXPECT_EQ(table.Read(pos::CardSizeClass), letter);
    EXPECT_EQ(table.Read(pos::CardSet), set);
    EXPECT_EQ(table.Read(pos::CustomizedCardSet), "N");
    EXPECT_EQ(table.Read(pos::AdditionalCardSet), "N");
    EXPECT_EQ(preferences.ReadPreference("Customized_Cards_Set"), "");
    EXPECT_EQ(preferences.ReadPreference("Additional_Cards_Set"), "");
    EXPECT_EQ(FaceCentre(0, 0), CellColour(BuiltInTag(letter[0], 0), 0, 0));
  }

  Table table;
  testing::FixtureFolders folders;
  testing::RecordingErrorSink messages;
  testing::MemoryPreferences preferences;
  int screenWidth = 1280;
  std::optional<ResourceLibraries> libraries;
  std::optional<ResourceLoader> loader;
  std::optional<CardGraphics> graphics;
};

TEST_F(CardGraphicsTest, BuiltInFacesFollowTheSuitCount) {
  Start();
  struct Case {
    int suitCount;
    std::array<int, 4> pictureSuits;
  };
  for (const Case& c : {Case{0, {0, 1, 2, 3}}, Case{4, {0, 1, 2, 3}}, Case{1, {3, 3, 3, 3}},
                        Case{2, {0, 0, 3, 3}}}) {
    table.SetParam(gp::CardSetSwitch, c.suitCount);
    graphics->LoadCardImages(LoadScope::FacesOnly);
    for (int suit = 0; suit < 4; ++suit) {
      const int tag = BuiltInTag('B', c.pictureSuits[suit]);
      for (int k : {0, 4, 5, 9, 10, 12}) {  // the first and last card of every row
        EXPECT_EQ(FaceCentre(suit, k), CellColour(tag, k / 5, k % 5))
            << "suit count " << c.suitCount << ", suit " << suit << ", card " << k;
      }
      EXPECT_EQ(graphics->Images().faces[static_cast<std::size_t>(suit * 13)].size(),
                QSize(71, 96));
    }
  }
  EXPECT_EQ(graphics->Images().faces[JokerImageIndex].pixelColor(5, 5), QColor(Qt::yellow));
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CardGraphicsTest, FullLoadAtEachSizeFillsEveryPicture) {
  Start();
  for (const char* size : {"B", "S", "M"}) {
    table.Write(pos::CardSizeClass, size);
    graphics->ApplyCardSize();
    const auto card = *FindCardSizeClass(size[0]);
    const CardImages& images = graphics->Images();
    EXPECT_EQ(graphics->CardRect(), QRect(0, 0, card.width, card.height)) << size;
    EXPECT_EQ(FaceCentre(3, 12), CellColour(BuiltInTag(size[0], 3), 2, 2)) << size;
    EXPECT_EQ(images.back.size(), QSize(card.width, card.height)) << size;
    EXPECT_EQ(images.emptyJqk.size(), QSize(card.width, card.height)) << size;
    EXPECT_EQ(images.spare, images.faces[0]) << size;
    // Shadows drop their white, borders their pure blue.
    EXPECT_EQ(qAlpha(images.shadowRight.pixel(0, 0)), 255) << size;
    EXPECT_EQ(qAlpha(images.shadowRight.pixel(1, 1)), 0) << size;
    EXPECT_EQ(qAlpha(images.shadowBottom.pixel(2, 2)), 0) << size;
    EXPECT_EQ(qAlpha(images.borderRight.pixel(1, 1)), 255) << size;
    EXPECT_EQ(qAlpha(images.borderRight.pixel(0, 0)), 0) << size;
    EXPECT_EQ(qAlpha(images.borderBottom.pixel(0, 0)), 0) << size;
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CardGraphicsTest, CustomSheetDecidesTheSizeAndRemapsRows) {
  folders.WriteDataFile("custom card sets/Mine.crs",
                        EncodedImage(SheetImage(71, 96, 12, WholeSheetTag), "BMP"));
  Start();
  table.Write(pos::CardSizeClass, "X");
  UseCustomSet("Mine");
  table.SetParam(gp::CardSetSwitch, 2);
  graphics->ApplyCardSize();
  EXPECT_EQ(table.Read(pos::CardSizeClass), "B");
  EXPECT_EQ(graphics->CardWidth(), 71);
  EXPECT_EQ(graphics->CardHeight(), 96);
  // Rows 0-2 (hearts) for the red suits, rows 9-11 (spades) for the black ones.
  const std::array<int, 4> firstRows{0, 0, 9, 9};
  for (int suit = 0; suit < 4; ++suit) {
    for (int k : {0, 6, 12}) {
      EXPECT_EQ(FaceCentre(suit, k), CellColour(WholeSheetTag, firstRows[suit] + k / 5, k % 5))
          << "suit " << suit << ", card " << k;
    }
  }
  table.SetParam(gp::CardSetSwitch, 4);
  graphics->LoadCardImages(LoadScope::FacesOnly);
  EXPECT_EQ(FaceCentre(1, 12), CellColour(WholeSheetTag, 5, 2));
  EXPECT_EQ(FaceCentre(2, 0), CellColour(WholeSheetTag, 6, 0));
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CardGraphicsTest, SheetSizeGivesTheClassOfCustomAndAdditionalSets) {
  folders.WriteDataFile("custom card sets/Small.crs",
                        EncodedImage(SheetImage(59, 80, 12, WholeSheetTag), "JPEG"));
  folders.WriteDataFile("custom card sets/Odd.crs",
                        EncodedImage(FilledImage(300, 960, Qt::red), "BMP"));
  folders.WriteDataFile("custom card sets/Junk.crs", "this is no picture");
  folders.AddImage("plus/c01.rgf", "C02", SheetImage(102, 138, 12, WholeSheetTag));
  Start();
  UseCustomSet("Small");
  struct Case {
    std::string name;
    DetectedCardSetSize expected;
  };
  for (const Case& c :
       {Case{"Small", {true, 'M'}}, Case{"Odd", {false, ' '}}, Case{"Junk", {false, ' '}},
        Case{"Absent", {false, ' '}}, Case{"../Small", {false, ' '}}}) {
    const auto detected = graphics->DetectCardSetSize(c.name);
    EXPECT_EQ(detected.found, c.expected.found) << c.name;
    EXPECT_EQ(detected.letter, c.expected.letter) << c.name;
  }
  EXPECT_EQ(graphics->DetectCardSetSize().letter, 'M');  // the name from the settings
  table.Write(pos::CustomizedCardSet, "N");
  table.Write(pos::AdditionalCardSet, "Y");
  EXPECT_EQ(graphics->DetectCardSetSize("C02").letter, 'X');
  EXPECT_FALSE(graphics->DetectCardSetSize("C03").found);
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CardGraphicsTest, FormerCustomSetsMoveToTheAddOnLibrary) {
  folders.AddImage("plus/c01.rgf", "C07", SheetImage(71, 96, 12, WholeSheetTag));
  folders.WriteProgramFile("plus/c01.dat", "C06=Dondorf\nC07=Children's Card Set\n");
  Start();
  UseCustomSet("Children's Card Set");
  graphics->ApplyCardSize();
  EXPECT_EQ(table.Read(pos::CustomizedCardSet), "N");
  EXPECT_EQ(table.Read(pos::AdditionalCardSet), "Y");
  EXPECT_EQ(preferences.ReadPreference("Customized_Cards_Set"), "");
  EXPECT_EQ(preferences.ReadPreference("Additional_Cards_Set"), "C07");
  EXPECT_EQ(FaceCentre(3, 12), CellColour(WholeSheetTag, 11, 2));
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CardGraphicsTest, FormerCustomSetStaysWhileItsFileExists) {
  folders.WriteDataFile("custom card sets/Small (16 colors).crs",
                        EncodedImage(SheetImage(71, 96, 12, WholeSheetTag), "BMP"));
  folders.WriteProgramFile("plus/c01.dat", "C07=Small (16 colors)\n");
  Start();
  UseCustomSet("Small (16 colors)");
  graphics->ApplyCardSize();
  EXPECT_EQ(table.Read(pos::CustomizedCardSet), "Y");
  EXPECT_EQ(table.Read(pos::AdditionalCardSet), "N");
  EXPECT_EQ(FaceCentre(0, 0), CellColour(WholeSheetTag, 0, 0));
}

TEST_F(CardGraphicsTest, BrokenCustomSetIsReportedAndTheStandardCardsReturn) {
  folders.WriteDataFile("custom card sets/Junk.crs", "BM this is no picture");
  folders.WriteDataFile("custom card sets/Odd.crs",
                        EncodedImage(FilledImage(300, 960, Qt::red), "BMP"));
  Start();
  struct Case {
    std::string name;
    std::string message;
  };
  const std::string folder = DataPath("custom card sets/");
  for (const Case& c :
       {Case{"Absent", "Customized cards set image not found: " + folder + "Absent.crs"},
        Case{"Junk", "The format of the Customized card set image is not valid." +
                         std::string(Line) + folder + "Junk.crs"},
        Case{"Odd", "The format of the Customized card set image is not valid." +
                        std::string(Line) + folder + "Odd.crs"}}) {
    messages.messages.clear();
    table.Write(pos::CardSizeClass, "S");
    table.Write(pos::CardSet, "002");
    UseCustomSet(c.name);
    graphics->LoadCardImages(LoadScope::Full);
    EXPECT_EQ(messages.messages, std::vector<std::string>{c.message}) << c.name;
    ExpectStandardCardsChosen();
    EXPECT_EQ(preferences.ReadPreference("Card"), "1");
  }
  EXPECT_TRUE(messages.errors.empty());
}

TEST_F(CardGraphicsTest, BrokenCustomSetWithoutResetLeavesTheSettings) {
  Start();
  UseCustomSet("Absent");
  graphics->LoadCardImages(LoadScope::FacesOnly, false);
  EXPECT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(table.Read(pos::CustomizedCardSet), "Y");
  EXPECT_TRUE(graphics->Images().faces[0].isNull());
}

TEST_F(CardGraphicsTest, UndetectableSetFallsBackQuietlyByScreenWidth) {
  folders.WriteDataFile("custom card sets/Junk.crs", "no picture");
  AddBuiltInSet('M', "003");
  Start();
  struct Case {
    int screenWidth;
    const char* size;
    const char* set;
    const char* setting;
  };
  for (const Case& c :
       {Case{1280, "B", "001", "1"}, Case{650, "B", "001", "1"}, Case{649, "M", "003", "3"}}) {
    screenWidth = c.screenWidth;
    table.Write(pos::CardSizeClass, "X");
    UseCustomSet("Junk");
    graphics->ApplyCardSize();
    ExpectStandardCardsChosen(c.size, c.set);
    EXPECT_EQ(preferences.ReadPreference("Card"), c.setting) << c.screenWidth;
    EXPECT_EQ(preferences.ReadPreference("Card_Size"), c.size) << c.screenWidth;
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CardGraphicsTest, AdditionalSetLoadsByResourceOrDisplayName) {
  folders.AddImage("plus/c01.rgf", "C02", SheetImage(71, 96, 12, WholeSheetTag));
  folders.WriteProgramFile("plus/c01.dat", "C02=Dondorf\n");
  Start();
  table.Write(pos::AdditionalCardSet, "Y");
  for (const char* name : {"C02", "Dondorf"}) {
    preferences.values["Additional_Cards_Set"] = name;
    graphics->ApplyCardSize();
    EXPECT_EQ(FaceCentre(2, 7), CellColour(WholeSheetTag, 7, 2)) << name;
    EXPECT_EQ(table.Read(pos::AdditionalCardSet), "Y") << name;
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CardGraphicsTest, MissingAdditionalSetIsReported) {
  Start();
  folders.WriteDataFile("Rnd_read.dat", "1");
  table.Write(pos::AdditionalCardSet, "Y");
  preferences.values["Additional_Cards_Set"] = "C09";
  graphics->LoadCardImages(LoadScope::Full);
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{"Error loading the Card Set: C09" + std::string(Line) +
                                     "Please install again Brindle Plus!"});
  EXPECT_FALSE(std::filesystem::exists(folders.DataFolder() / "Rnd_read.dat"));
  ExpectStandardCardsChosen();
}

TEST_F(CardGraphicsTest, BuiltInBacksOtherThan011AreStretchedFromTheStandardSize) {
  folders.AddImage("SOL.RGF", "DB012", FilledImage(71, 96, OtherBackColour));
  Start();
  struct Case {
    const char* size;
    const char* deck;
    QSize expectedSize;
    QColor colour;
  };
  for (const Case& c :
       {Case{"S", "011", {85, 115}, BackColour}, Case{"S", "012", {85, 115}, OtherBackColour},
        Case{"B", "012", {71, 96}, OtherBackColour}, Case{"M", "12", {59, 80}, OtherBackColour},
        Case{"M", "011", {59, 80}, BackColour}, Case{"B", "013", {0, 0}, {}}}) {
    table.Write(pos::CardSizeClass, c.size);
    table.Write(pos::BackCard, c.deck);
    graphics->ApplyCardSize();
    const QImage& back = graphics->Images().back;
    EXPECT_EQ(back.size(), c.expectedSize) << c.size << c.deck;
    if (!back.isNull()) {
      EXPECT_EQ(back.pixelColor(back.width() / 2, back.height() / 2), c.colour) << c.size << c.deck;
    }
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CardGraphicsTest, ExtraLargeBacksWithAWhiteEdgeGetRoundCorners) {
  AddStandardSize('X', "plus/soladd.rgf");
  // A later picture of a name replaces the earlier one in the fixture's library.
  QImage edged = FilledImage(102, 138, BackColour);
  edged.setPixel(3, 1, qRgb(255, 255, 255));
  folders.AddImage("plus/soladd.rgf", "DX011", edged);
  QImage edgedLarge = FilledImage(85, 115, BackColour);
  edgedLarge.setPixel(3, 1, qRgb(255, 255, 255));
  folders.AddImage("SOL.RGF", "DS011", edgedLarge);
  folders.WriteDataFile("custom decks/Plain.bmp",
                        EncodedImage(FilledImage(102, 138, BackColour), "BMP"));
  Start();
  const std::vector<QPoint> corners{{2, 1},   {2, 2},   {1, 2},   {99, 1},   {99, 2},   {100, 2},
                                    {2, 136}, {2, 135}, {1, 135}, {99, 136}, {99, 135}, {100, 135}};
  table.Write(pos::CardSizeClass, "X");
  graphics->ApplyCardSize();
  const QImage& back = graphics->Images().back;
  ASSERT_EQ(back.size(), QSize(102, 138));
  for (const QPoint& p : corners)
    EXPECT_EQ(back.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
  for (const QPoint& p :
       {QPoint(0, 0), QPoint(3, 2), QPoint(1, 1), QPoint(101, 137), QPoint(50, 1)}) {
    EXPECT_EQ(back.pixelColor(p), BackColour) << p.x() << "," << p.y();
  }
  EXPECT_EQ(FaceCentre(1, 3), CellColour(BuiltInTag('X', 1), 0, 3));

  // Other sizes keep their corners, and so does a back without the white edge.
  table.Write(pos::CardSizeClass, "S");
  graphics->ApplyCardSize();
  EXPECT_NE(graphics->Images().back.pixelColor(2, 1), QColor(Qt::white));
  table.Write(pos::CardSizeClass, "X");
  table.Write(pos::CustomizedDeck, "Y");
  preferences.values["Customized_Deck"] = "Plain";
  graphics->ApplyCardSize();
  EXPECT_EQ(graphics->Images().back.pixelColor(2, 1), BackColour);
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CardGraphicsTest, PlayersOwnAndAdditionalBacksAreStretched) {
  folders.WriteDataFile("custom decks/Green.bmp",
                        EncodedImage(FilledImage(30, 40, Qt::green), "BMP"));
  folders.WriteDataFile("custom decks/Photo.bmp",
                        EncodedImage(FilledImage(200, 100, Qt::green), "JPEG"));
  folders.AddImage("plus/d01.rgf", "D05", FilledImage(71, 96, Qt::green));
  folders.WriteProgramFile("plus/d01.dat", "D04=Red\nD05=Green\n");
  Start();
  table.Write(pos::CardSizeClass, "S");
  graphics->ApplyCardSize();
  struct Case {
    Field flag;
    const char* key;
    const char* value;
  };
  for (const Case& c : {Case{pos::CustomizedDeck, "Customized_Deck", "Green"},
                        Case{pos::CustomizedDeck, "Customized_Deck", "Photo"},
                        Case{pos::AdditionalDeck, "Additional_Deck", "D05"},
                        Case{pos::AdditionalDeck, "Additional_Deck", "Green"}}) {
    table.Write(c.flag, "Y");
    preferences.values[c.key] = c.value;
    graphics->LoadCardBack();
    const QImage& back = graphics->Images().back;
    EXPECT_EQ(back.size(), QSize(85, 115)) << c.value;
    EXPECT_EQ(back.pixelColor(40, 50).green(), 255) << c.value;
    EXPECT_EQ(table.Read(c.flag), "Y");
    table.Write(c.flag, "N");
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CardGraphicsTest, MissingBacksAreReportedAndBack011Returns) {
  folders.WriteDataFile("custom decks/Junk.bmp", "not a picture");
  Start();
  table.Write(pos::CardSizeClass, "S");
  graphics->ApplyCardSize();
  const std::string folder = DataPath("custom decks/");
  struct Case {
    Field flag;
    const char* key;
    const char* value;
    std::string message;
    bool deletesRandomFile;
  };
  for (const Case& c : {Case{pos::CustomizedDeck, "Customized_Deck", "Absent",
                             "Customized deck image not found: " + folder + "Absent.bmp", false},
                        Case{pos::CustomizedDeck, "Customized_Deck", "Junk",
                             "Customized deck image not found: " + folder + "Junk.bmp", false},
                        Case{pos::AdditionalDeck, "Additional_Deck", "D09",
                             "Error loading the Deck: D09" + std::string(Line) +
                                 "Please install again Brindle Plus!",
                             true}}) {
    messages.messages.clear();
    folders.WriteDataFile("Rnd_read.dat", "1");
    table.Write(c.flag, "Y");
    table.Write(pos::BackCard, "007");
    preferences.values[c.key] = c.value;
    graphics->LoadCardBack();
    EXPECT_EQ(messages.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(table.Read(pos::CustomizedDeck), "N");
    EXPECT_EQ(table.Read(pos::AdditionalDeck), "N");
    EXPECT_EQ(table.Read(pos::BackCard), "011");
    EXPECT_EQ(preferences.ReadPreference("Customized_Deck"), "");
    EXPECT_EQ(preferences.ReadPreference("Additional_Deck"), "");
    EXPECT_EQ(graphics->Images().back.pixelColor(40, 50), BackColour) << c.value;
    EXPECT_EQ(std::filesystem::exists(folders.DataFolder() / "Rnd_read.dat"), !c.deletesRandomFile)
        << c.value;
  }
  EXPECT_TRUE(messages.errors.empty());
}

TEST_F(CardGraphicsTest, MissingAddOnLibraryAtExtraLargeGoesBackToStandardCards) {
  for (int suit = 0; suit < 4; ++suit) {
    folders.AddImage("SOL.RGF", std::string("CX001") + SuitLetter(suit),
                     SheetImage(102, 138, 3, BuiltInTag('X', suit)));
  }
  Start();
  table.Write(pos::CardSizeClass, "X");
  table.Write(pos::CardSet, "002");
  graphics->ApplyCardSize();
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{"Can't find/load " +
                                     (folders.ProgramFolder() / "plus" / "soladd.rgf").string()});
  ExpectStandardCardsChosen();
  EXPECT_EQ(graphics->CardWidth(), 71);
  const CardImages& images = graphics->Images();
  EXPECT_EQ(images.back.size(), QSize(71, 96));
  EXPECT_EQ(images.emptyJqk.size(), QSize(71, 96));
  EXPECT_EQ(images.shadowRight.height(), 96);
  EXPECT_EQ(images.faces[JokerImageIndex].size(), QSize(71, 96));
}

TEST_F(CardGraphicsTest, MarkersLoadByKeyword) {
  folders.AddImage("SOL.RGF", "WB022", FilledImage(71, 96, Qt::red));
  folders.AddImage("SOL.RGF", "DB012", FilledImage(71, 96, OtherBackColour));
  AddStandardSize('X', "plus/soladd.rgf");
  folders.AddImage("plus/soladd.rgf", "WX022", FilledImage(50, 60, Qt::red));
  Start();
  graphics->ApplyCardSize();
  EXPECT_TRUE(graphics->LoadMarker("StockUp"));
  EXPECT_EQ(graphics->Images().marker.size(), QSize(71, 96));
  EXPECT_EQ(graphics->Images().marker.pixelColor(3, 3), QColor(Qt::red));
  EXPECT_FALSE(graphics->LoadMarker("stockdown"));  // no such picture in this library
  EXPECT_FALSE(graphics->LoadMarker("bogus"));
  EXPECT_EQ(messages.messages, std::vector<std::string>{"Error: bogus"});

  table.Write(pos::CardSizeClass, "X");
  graphics->ApplyCardSize();
  EXPECT_TRUE(graphics->LoadMarker("stockup"));
  EXPECT_EQ(graphics->Images().marker.size(), QSize(102, 138));

  // A back other than 011 exists at the standard size only: the marker is the loaded back.
  table.Write(pos::CardSizeClass, "S");
  table.Write(pos::BackCard, "012");
  graphics->ApplyCardSize();
  EXPECT_TRUE(graphics->LoadMarker("DECK"));
  EXPECT_EQ(graphics->Images().marker.size(), QSize(85, 115));
  EXPECT_EQ(graphics->Images().marker.pixelColor(40, 50), OtherBackColour);
}

TEST_F(CardGraphicsTest, CardSet004FallsBackWhenTheLibraryLacksIt) {
  Start();
  for (const char* set : {"002", "004"}) {
    table.Write(pos::CardSet, set);
    graphics->CheckCardSet004();
  }
  EXPECT_EQ(table.Read(pos::CardSet), "001");
  table.Write(pos::CardSet, "002");
  graphics->CheckCardSet004();
  EXPECT_EQ(table.Read(pos::CardSet), "002");
}

TEST_F(CardGraphicsTest, CardSet004StaysWhenTheLibraryHasIt) {
  folders.AddImage("SOL.RGF", "CB004H", SheetImage(71, 96, 3, 4));
  Start();
  table.Write(pos::CardSet, "004");
  graphics->CheckCardSet004();
  EXPECT_EQ(table.Read(pos::CardSet), "004");
}

TEST_F(CardGraphicsTest, ResetIsWrittenToTheConfigurationFile) {
  Start();
  ProfileFile profile(folders.DataFolder() / "Cfg.dat");
  profile.WriteString("Preference", "Customized_Deck", "Green");
  profile.WriteString("Preference", "Card", "4");
  ProfilePreferenceStore store(profile);
  CardGraphics onFile(table, *loader, store, messages, folders.DataFolder());
  table.Write(pos::CustomizedDeck, "Y");
  onFile.ResetCardPreferences();
  EXPECT_EQ(profile.ReadString("Preference", "Customized_Deck", "unset"), "");
  EXPECT_EQ(profile.ReadString("Preference", "Card", "unset"), "1");
  EXPECT_EQ(table.Read(pos::CustomizedDeck), "N");
}

TEST_F(CardGraphicsTest, FaceImageOfACardCode) {
  Start();
  graphics->ApplyCardSize();
  EXPECT_EQ(graphics->FaceImage(0), nullptr);
  EXPECT_EQ(graphics->FaceImage(53), &graphics->Images().faces[0]);
  EXPECT_EQ(graphics->FaceImage(210), &graphics->Images().faces[JokerImageIndex]);
}

}  // namespace
}  // namespace quillon
