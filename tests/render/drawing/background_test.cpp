// The background painter on a real table's buffer, with the pictures of the built SOL.RGF.
#include "render/background_painter.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <fstream>

#include "tests/render/drawing/drawing_fixture.h"

namespace quillon::testing {
namespace {

class BackgroundTest : public DrawingTest {
 protected:
  BackgroundTest() : painter(table, *loader, messages) {
    painter.SetPreferences(&preferences);
    painter.SetDataFolder(dataFolder.path().toStdString());
    table.Write(pos::BackgroundDefault, "N");
    table.Write(pos::FadeBackground, "N");
    table.Write(pos::BackgroundPicture, "0");
    table.Write(pos::BackgroundFixedColour, "0");
    table.Write(pos::BackgroundColour, "255");  // red
  }
  QImage Paint() {
    QImage target(400, 300, QImage::Format_RGB32);
    target.fill(Qt::magenta);
    painter.PaintTableBackground(target);
    return target;
  }
  static bool IsPlain(const QImage& image, QColor colour) {
    for (int y = 0; y < image.height(); y += 7) {
      for (int x = 0; x < image.width(); x += 7) {
        if (image.pixelColor(x, y) != colour) return false;
      }
    }
    return true;
  }
  BackgroundPainter painter;
};

TEST_F(BackgroundTest, ColourChoicesPaintThatColour) {
  EXPECT_TRUE(IsPlain(Paint(), QColor(255, 0, 0)));
  table.Write(pos::BackgroundColour, "16711680");  // blue
  EXPECT_TRUE(IsPlain(Paint(), QColor(0, 0, 255)));
  table.Write(pos::BackgroundColour, "-2147483633");  // the system's button face
  EXPECT_TRUE(IsPlain(Paint(), QGuiApplication::palette().color(QPalette::Button)));
  table.Write(pos::BackgroundFixedColour, "32768");  // a fixed colour wins
  EXPECT_TRUE(IsPlain(Paint(), QColor(0, 128, 0)));
  // The default ignores every other setting.
  table.Write(pos::BackgroundDefault, "Y");
  table.Write(pos::BackgroundPicture, "324");
  EXPECT_TRUE(IsPlain(Paint(), QColor(0, 128, 0)));
}

// Picture numbers 1 to 3 are pictures of the library, not the colour, file or add-on kinds.
TEST_F(BackgroundTest, ALowPictureNumberIsAPictureNotAKind) {
  for (int number : {1, 2, 3, 324}) {
    table.Write(pos::BackgroundPicture, std::to_string(number));
    const BackgroundChoice choice = ChooseBackground(table);
    EXPECT_EQ(choice.kind, LibraryPictureBackground) << number;
    EXPECT_EQ(choice.picture, number);
  }
}

TEST_F(BackgroundTest, EmptyFieldsGetTheirDefaults) {
  table.Write(pos::BackgroundColour, "");
  table.Write(pos::BackgroundFixedColour, "");
  table.Write(pos::BackgroundPicture, "");
  EXPECT_TRUE(IsPlain(Paint(), QColor(0, 128, 0)));
  EXPECT_EQ(table.Read(pos::BackgroundPicture).substr(0, 1), "0");
  EXPECT_EQ(table.Read(pos::BackgroundColour).substr(0, 11), "-2147483633");
}

TEST_F(BackgroundTest, FadeDarkensInBandsTowardTheBottom) {
  table.Write(pos::FadeBackground, "Y");
  const QImage image = Paint();
  EXPECT_GT(image.pixelColor(0, 0).red(), 245);
  EXPECT_EQ(image.pixelColor(0, 0).green(), 0);
  int previous = 256;
  for (int y = 0; y < image.height(); y += 10) {
    const int red = image.pixelColor(200, y).red();
    EXPECT_LE(red, previous) << y;
    previous = red;
  }
  EXPECT_LT(image.pixelColor(0, image.height() - 1).red(), 3);
  EXPECT_EQ(image.pixelColor(0, 150), image.pixelColor(399, 150));  // bands are horizontal
}

TEST_F(BackgroundTest, SmallPicturesAreTiledAndLargeOnesDrawnOnce) {
  const QImage tile = loader->LoadLibraryBitmap(Library::Main, "B324");
  ASSERT_EQ(tile.width(), 256);
  table.Write(pos::BackgroundPicture, "324");
  const QImage tiled = Paint();
  for (QPoint p : {QPoint(10, 20), QPoint(100, 5), QPoint(30, 40)}) {
    EXPECT_EQ(tiled.pixel(p), tile.pixel(p) | 0xFF000000);
    EXPECT_EQ(tiled.pixel(p + QPoint(256, 0)), tiled.pixel(p));
    EXPECT_EQ(tiled.pixel(p + QPoint(0, 256)), tiled.pixel(p));
  }
  const QImage large = loader->LoadLibraryBitmap(Library::Main, "B500");
  table.Write(pos::BackgroundPicture, "500");
  const QImage once = Paint();
  EXPECT_EQ(once.pixel(300, 280), large.pixel(300, 280) | 0xFF000000);
  EXPECT_EQ(once.pixel(3, 4), large.pixel(3, 4) | 0xFF000000);
}

TEST_F(BackgroundTest, PlayersJpegPictureIsTiled) {
  QImage picture(50, 40, QImage::Format_RGB32);
  picture.fill(QColor(20, 40, 200));
  for (int x = 0; x < 25; ++x) {
    for (int y = 0; y < 40; ++y) picture.setPixelColor(x, y, QColor(230, 230, 30));
  }
  const std::string path = dataFolder.path().toStdString() + "/cloth.jpg";
  ASSERT_TRUE(picture.save(QString::fromStdString(path), "JPEG", 95));
  table.Write(pos::CustomizedBackground, "Y");
  preferences.values["Customized_Background"] = path;
  const QImage image = Paint();
  EXPECT_TRUE(messages.messages.empty());
  const QColor left = image.pixelColor(60, 50);   // x 10 of the second copy
  const QColor right = image.pixelColor(90, 50);  // x 40 of the second copy
  EXPECT_GT(left.red(), 200);
  EXPECT_GT(right.blue(), 170);
  EXPECT_LT(right.red(), 60);
}

TEST_F(BackgroundTest, MissingPicturesFallBackToTheDefaultGreen) {
  struct Case {
    Field flag;
    const char* key;
    std::string message;
  };
  const std::string folder = dataFolder.path().toStdString();
  for (const Case& c :
       {Case{pos::CustomizedBackground, "Customized_Background",
             "Customized background image not found: " + folder + "/gone.bmp"},
        Case{pos::AdditionalBackground, "Additional_Background",
             "Error loading the Background: gone\nPlease install again Brindle Plus!"}}) {
    table.Write(pos::BackgroundDefault, "N");
    table.Write(c.flag, "Y");
    preferences.values[c.key] = "gone";
    std::ofstream(folder + "/Rnd_read.dat") << "x";
    messages.messages.clear();
    const QImage image = Paint();
    SCOPED_TRACE(c.key);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], c.message);
    EXPECT_EQ(table.Read(pos::BackgroundDefault), "Y");
    EXPECT_EQ(table.Read(c.flag), "N");
    EXPECT_EQ(preferences.values[c.key], "");
    EXPECT_EQ(preferences.values["Background_Def"], "Y");
    // The default green, faded: green only, darker below.
    EXPECT_GT(image.pixelColor(5, 5).green(), 120);
    EXPECT_LT(image.pixelColor(5, 295).green(), 10);
    EXPECT_EQ(image.pixelColor(5, 5).red(), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(folder + "/Rnd_read.dat"));
}

}  // namespace
}  // namespace quillon::testing
