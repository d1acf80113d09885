/*
 * Paints one-colour cards over one-colour grounds, so the colour of a pixel tells whether it came
 * from the card, the target or the background buffer. A scene supplies the three images, the
 * painter changes the target, and the checks then count or probe pixels around the corners. The
 * corner style decides where the corner pixels come from, and restoring corners is tested on its
 * own with two plain images.
 */
#include "render/card_painter.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

const QRgb Cloth = qRgb(0, 90, 0);
const QRgb Below = qRgb(200, 10, 10);  // a card already lying on the target
const QRgb CardColour = qRgb(250, 250, 240);

QImage Filled(int w, int h, QRgb colour) {
  // RGB32 reads back with full alpha, as qRgb also gives, so whole QRgb values can be compared
  // without masking.
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

int Count(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == colour ? 1 : 0;
  }
  return n;
}

// The target holds a card below the painted one in its upper half; the cloth everywhere in the
// background buffer.
struct Scene {
  explicit Scene(int w, int h)
      : target(Filled(200, 200, Cloth)), background(Filled(200, 200, Cloth)) {
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 200; ++x) target.setPixel(x, y, Below);
    }
    picture = Filled(w, h, CardColour);
  }
  QImage target;
  QImage background;
  QImage picture;
};

TEST(CardPainterTest, CornersShowWhatLiesUnderThem) {
  struct Case {
    int width;
    int height;
    int perCorner;
  };
  for (const Case c : {Case{71, 96, 3}, Case{59, 80, 3}, Case{25, 32, 1}}) {
    Scene scene(c.width, c.height);
    const QPoint at(50, 40);  // top corners over the card below, bottom corners over cloth
    PaintCardPicture(scene.target, scene.background, scene.picture, at, CornerStyle::Plain);
    const QRect card(at, QSize(c.width, c.height));
    const int pixels = c.width * c.height;
    // For 71 x 96 this is 6816 - 4 * 3 = 6804 pixels.
    EXPECT_EQ(Count(scene.target, card, CardColour), pixels - 4 * c.perCorner) << c.width;
    EXPECT_EQ(scene.target.pixel(card.topLeft()), Below);
    EXPECT_EQ(scene.target.pixel(card.topRight()), Below);
    EXPECT_EQ(scene.target.pixel(card.bottomLeft()), Cloth);
    EXPECT_EQ(scene.target.pixel(card.bottomRight()), Cloth);
    // One pixel in diagonally is card again: a three-pixel corner is the tip and its two
    // neighbours along the edges, not a square.
    EXPECT_EQ(scene.target.pixel(card.topLeft() + QPoint(1, 1)), CardColour);
  }
}

TEST(CardPainterTest, OnAThickPileTheBottomRightCornerTakesTheEdgeColour) {
  Scene scene(71, 96);
  const QPoint at(50, 70);
  PaintCardPicture(scene.target, scene.background, scene.picture, at, CornerStyle::OnThickPile);
  const QRect card(at, QSize(71, 96));
  const QRgb silver = PileEdgeColour.rgb();
  EXPECT_EQ(scene.target.pixel(card.bottomRight()), silver);
  EXPECT_EQ(scene.target.pixel(card.bottomRight() - QPoint(1, 0)), silver);
  EXPECT_EQ(scene.target.pixel(card.bottomRight() - QPoint(0, 1)), silver);
  EXPECT_EQ(scene.target.pixel(card.bottomLeft()), Cloth);
}

TEST(CardPainterTest, SidewaysCardsTakeEveryCornerFromTheTarget) {
  Scene scene(71, 96);
  // Column 121 is the card's right edge, 51 + 70. The background buffer has cloth there, so
  // finding this colour in the bottom right corner proves that it was read from the target.
  for (int y = 0; y < 200; ++y) scene.target.setPixel(121, y, Below);  // a card on the right
  const QPoint at(51, 40);
  PaintCardPicture(scene.target, scene.background, scene.picture, at, CornerStyle::Sideways);
  EXPECT_EQ(scene.target.pixel(at + QPoint(70, 95)), Below);
  EXPECT_EQ(scene.target.pixel(at + QPoint(0, 95)), Cloth);
}

TEST(CardPainterTest, RestoringCornersPutsBackTwelveBackgroundPixels) {
  QImage target = Filled(100, 120, CardColour);
  const QImage background = Filled(100, 120, Cloth);
  // The card covers columns 10 to 80 and rows 10 to 105. The target starts without cloth, so the
  // cloth pixels counted below were copied from the background.
  RestoreCorners(target, background, QRect(10, 10, 71, 96));
  EXPECT_EQ(Count(target, target.rect(), Cloth), 12);
  EXPECT_EQ(target.pixel(10, 10), Cloth);
  EXPECT_EQ(target.pixel(80, 105), Cloth);
  EXPECT_EQ(target.pixel(79, 105), Cloth);
  EXPECT_EQ(target.pixel(80, 104), Cloth);
  EXPECT_EQ(target.pixel(79, 104), CardColour);
}

}  // namespace
}  // namespace quillon
