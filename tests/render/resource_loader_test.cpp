#include "render/resource_loader.h"

#include <gtest/gtest.h>

#include <QFile>

#include "tests/render/fixture_libraries.h"

namespace quillon {
namespace {

using testing::FilledImage;

const QColor MainColour(10, 20, 30);
const QColor AddOnColour(200, 100, 50);

class ResourceLoading : public ::testing::Test {
 protected:
  // Every add-on name also sits in SOL.RGF in another colour, so that the library the
  // loader chose shows in the picture.
  void AddEverywhere(const std::string& name) {
    folders.AddImage("SOL.RGF", name, FilledImage(7, 5, MainColour));
    folders.AddImage("plus/soladd.rgf", name, FilledImage(7, 5, AddOnColour));
  }
  void Build() {
    ASSERT_TRUE(folders.BuildLibraries());
    libraries.emplace(folders.ProgramFolder());
    ASSERT_TRUE(libraries->OpenMainLibrary(messages));
    loader.emplace(*libraries, messages);
    loader->SetAddOnFailureHandler([this] { ++resets; });
  }
  testing::FixtureFolders folders;
  RecordingMessageSink messages;
  std::optional<ResourceLibraries> libraries;
  std::optional<ResourceLoader> loader;
  int resets = 0;
};

TEST_F(ResourceLoading, AddOnNamesComeFromTheAddOnLibrary) {
  struct Case {
    std::string name;
    bool fromAddOn;
  };
  const std::vector<Case> cases{
      {"WX001", true},   {"DX011", true},      {"SHADOW_X1", true},     {"3D_BORDER_X2", true},
      {"JOKER_X", true}, {"WX_TABLEAU", true}, {"WB001", false},        {"wx001", false},
      {"DB011", false},  {"SHADOW_B1", false}, {"3D_BORDER_S1", false}, {"JOKER_S", false},
      {"CX001H", false}, {"JOKER", false},     {"SHADOW_1", false}};
  for (const Case& c : cases) AddEverywhere(c.name);
  Build();
  for (const Case& c : cases) {
    EXPECT_EQ(IsAddOnResourceName(c.name), c.fromAddOn) << c.name;
    QImage bitmap;
    ASSERT_TRUE(loader->LoadResourceBitmap(bitmap, c.name)) << c.name;
    EXPECT_EQ(bitmap.pixelColor(3, 2), c.fromAddOn ? AddOnColour : MainColour) << c.name;
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ResourceLoading, MissingResourceLeavesTheBitmapEmptyWithoutMessage) {
  folders.AddImage("SOL.RGF", "WB001", FilledImage(71, 96, MainColour));
  folders.AddImage("plus/soladd.rgf", "WX001", FilledImage(102, 138, AddOnColour));
  Build();
  QImage bitmap = FilledImage(3, 3, Qt::red);
  EXPECT_FALSE(loader->LoadResourceBitmap(bitmap, "WB002"));
  EXPECT_TRUE(bitmap.isNull());
  EXPECT_FALSE(loader->LoadResourceBitmap(bitmap, "WX002"));
  EXPECT_FALSE(loader->LoadResourceBitmap(bitmap, ""));
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(resets, 0);
  ASSERT_TRUE(loader->LoadResourceBitmap(bitmap, "WB001"));
  EXPECT_EQ(bitmap.size(), QSize(71, 96));
}

TEST_F(ResourceLoading, MissingAddOnLibraryIsReportedAndResetsTheCards) {
  folders.AddImage("SOL.RGF", "WB001", FilledImage(71, 96, MainColour));
  Build();
  QImage bitmap;
  EXPECT_FALSE(loader->LoadResourceBitmap(bitmap, "DX011"));
  const std::string expected =
      "Can't find/load " + (folders.ProgramFolder() / "plus" / "soladd.rgf").string();
  EXPECT_EQ(messages.messages, std::vector<std::string>{expected});
  EXPECT_EQ(resets, 1);
}

TEST(ResourceLibraryOpening, MissingOrDamagedMainLibraryIsReported) {
  testing::FixtureFolders folders;
  for (const QByteArray& content : {QByteArray(), QByteArray("qres\0\0\0garbage", 14)}) {
    if (!content.isNull()) folders.WriteProgramFile("SOL.RGF", content);
    ResourceLibraries libraries(folders.ProgramFolder());
    RecordingMessageSink messages;
    EXPECT_FALSE(libraries.OpenMainLibrary(messages));
    EXPECT_EQ(messages.messages,
              std::vector<std::string>{"Can't find/load " +
                                       (folders.ProgramFolder() / "SOL.RGF").string()});
    ResourceLoader loader(libraries, messages);
    QImage bitmap;
    EXPECT_FALSE(loader.LoadResourceBitmap(bitmap, "WB001"));
    EXPECT_FALSE(loader.SoundUrl("Won"));
  }
}

TEST(CursorNumbers, NameTheirCursorResources) {
  struct Case {
    int number;
    std::optional<std::string> name;
  };
  for (const Case& c :
       {Case{10, "CUR_ARROW1A"}, Case{11, "CUR_ARROW2A"}, Case{12, "CUR_RIGHT_HAND1A"},
        Case{13, "CUR_RIGHT_HAND2A"}, Case{14, "CUR_LEFT_HAND1A"}, Case{15, "CUR_LEFT_HAND2A"},
        Case{20, "CUR_ARROW1B"}, Case{23, "CUR_RIGHT_HAND2B"}, Case{25, "CUR_LEFT_HAND2B"},
        Case{16, std::nullopt}, Case{30, std::nullopt}, Case{9, std::nullopt},
        Case{0, std::nullopt}, Case{-11, std::nullopt}, Case{110, std::nullopt}}) {
    EXPECT_EQ(CursorResourceName(c.number), c.name) << c.number;
  }
}

TEST_F(ResourceLoading, CursorsCarryTheirHotSpot) {
  QImage hand = FilledImage(32, 32, Qt::white);
  hand.setText("HotSpotX", "9");
  hand.setText("HotSpotY", "4");
  folders.AddImage("SOL.RGF", "CUR_RIGHT_HAND1A", hand);
  QImage bad = FilledImage(16, 16, Qt::white);
  bad.setText("HotSpotX", "40");  // outside the picture
  bad.setText("HotSpotY", "x");
  folders.AddImage("SOL.RGF", "CUR_ARROW1B", bad);
  Build();

  const auto cursor = loader->LoadResourceCursor("CUR_RIGHT_HAND1A");
  ASSERT_TRUE(cursor);
  EXPECT_EQ(cursor->hotSpot, QPoint(9, 4));
  EXPECT_EQ(cursor->image.size(), QSize(32, 32));
  const auto screenCursor = loader->LoadScreenCursor(12);
  ASSERT_TRUE(screenCursor);
  EXPECT_EQ(screenCursor->hotSpot(), QPoint(9, 4));
  EXPECT_EQ(screenCursor->shape(), Qt::BitmapCursor);

  const auto clamped = loader->LoadResourceCursor("CUR_ARROW1B");
  ASSERT_TRUE(clamped);
  EXPECT_EQ(clamped->hotSpot, QPoint(15, 0));

  EXPECT_FALSE(loader->LoadResourceCursor("CUR_ARROW2A"));
  EXPECT_FALSE(loader->LoadScreenCursor(11));
  EXPECT_EQ(loader->LoadScreenCursor(30)->shape(), Qt::PointingHandCursor);
  EXPECT_EQ(loader->MainWindowCursor(10).shape(), Qt::ArrowCursor);
  EXPECT_EQ(loader->MainWindowCursor(12).shape(), Qt::BitmapCursor);
  EXPECT_EQ(loader->MainWindowCursor(11).shape(), Qt::ArrowCursor);  // not in this library
  EXPECT_EQ(loader->MainWindowCursor(30).shape(), Qt::PointingHandCursor);
}

TEST_F(ResourceLoading, SoundsAreFoundByName) {
  folders.AddFile("SOL.RGF", "Won.wav", QByteArray("RIFF....WAVE"));
  folders.AddFile("plus/soladd.rgf", "Stock.wav", QByteArray("RIFF....WAVE"));
  Build();
  const auto url = loader->SoundUrl("Won");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->toString(), "qrc:/SOL/Won.wav");
  QFile file(":" + url->path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("RIFF....WAVE"));
  // Sounds live in SOL.RGF only, with their exact names.
  for (std::string_view missing : {"won", "Stock", "_tmp_stop_", ""}) {
    EXPECT_FALSE(loader->SoundUrl(missing)) << missing;
  }
}

TEST_F(ResourceLoading, AddOnItemsLoadByResourceOrDisplayName) {
  folders.AddImage("SOL.RGF", "B01", FilledImage(4, 4, MainColour));
  folders.AddImage("plus/b01.rgf", "B01", FilledImage(64, 32, AddOnColour));
  folders.WriteProgramFile("plus/b01.dat", "B01=Cork\n");
  Build();
  for (const char* name : {"B01", "Cork"}) {
    EXPECT_EQ(loader->LoadAddOnItem(Library::Backgrounds, name).size(), QSize(64, 32)) << name;
  }
  for (const char* name : {"cork", "B02", ""}) {
    EXPECT_TRUE(loader->LoadAddOnItem(Library::Backgrounds, name).isNull()) << name;
  }
  EXPECT_TRUE(loader->LoadAddOnItem(Library::Decks, "B01").isNull());
  EXPECT_TRUE(messages.messages.empty());
}

TEST(TransparentColour, OnlyExactlyThatColourBecomesTransparent) {
  QImage image = FilledImage(3, 1, Qt::white);
  image.setPixel(1, 0, qRgb(254, 255, 255));
  image.setPixel(2, 0, qRgb(0, 0, 255));
  const QImage white = WithTransparentColour(image, qRgb(255, 255, 255));
  EXPECT_EQ(qAlpha(white.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(white.pixel(1, 0)), 255);
  EXPECT_EQ(qAlpha(white.pixel(2, 0)), 255);
  const QImage blue = WithTransparentColour(image, qRgb(0, 0, 255));
  EXPECT_EQ(qAlpha(blue.pixel(0, 0)), 255);
  EXPECT_EQ(qAlpha(blue.pixel(2, 0)), 0);
  EXPECT_TRUE(WithTransparentColour(QImage(), qRgb(0, 0, 255)).isNull());
}

}  // namespace
}  // namespace quillon
