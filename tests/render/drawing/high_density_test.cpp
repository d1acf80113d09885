// Cards on a high-density screen (device pixel ratio 2): the corner index of a face is drawn
// from the SVG deck at the device's pixel size, as sharp as the standard picture itself and
// sharper than any enlargement of it, while the table keeps its logical coordinates.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <vector>

#include "render/deck_folders.h"
#include "render/device_pixels.h"
#include "render/svg_card_source.h"
#include "tests/render/drawing/drawing_fixture.h"

namespace quillon::testing {
namespace {

// The corner index (rank and suit) of a standard-size face, in card coordinates.
const QRect IndexArea(1, 2, 14, 26);

// Edge contrast: the mean of the strongest tenth of the grey-level steps between neighbours.
double EdgeContrast(const QImage& image) {
  std::vector<int> steps;
  for (int y = 0; y + 1 < image.height(); ++y) {
    for (int x = 0; x + 1 < image.width(); ++x) {
      const int here = qGray(image.pixel(x, y));
      steps.push_back(std::abs(qGray(image.pixel(x + 1, y)) - here) +
                      std::abs(qGray(image.pixel(x, y + 1)) - here));
    }
  }
  std::sort(steps.rbegin(), steps.rend());
  const std::size_t n = std::max<std::size_t>(1, steps.size() / 10);
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += steps[i];
  return sum / static_cast<double>(n);
}

class HighDensityTest : public DrawingTest {
 protected:
  HighDensityTest()
      : svg(std::string(InstalledDecksFolder),
            std::filesystem::path(QUILLON_OUTPUT_DIR) / "backs") {}

  void AtRatio(qreal ratio) {
    graphics->SetSvgSource(&svg);
    graphics->SetDevicePixelRatio(ratio);
    renderer->SetDevicePixelRatio(ratio);
    graphics->ApplyCardSize();
    graphics->RenderFromSvg();
    Redraw();
  }
  // The first column's face-up card, as the surface shows it.
  QRect FaceOnTable() const { return CardRect({PileGroup::Tableau, 0}, 0); }

  SvgCardSource svg;
};

TEST_F(HighDensityTest, TheCornerIndexAtTwiceTheDensityIsAsSharpAsTheStandardPicture) {
  if (!svg.HasDeck("001"))
    GTEST_SKIP() << "the SVG decks are not installed (kdegames-card-data-kf5)";
  OpenGame(KlondikeGame);
  const QRect index = IndexArea.translated(FaceOnTable().topLeft());
  const QImage standard = renderer->Surface().copy(index);
  const QImage nearest =
      standard.scaled(standard.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const QImage blurred =
      standard.scaled(standard.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

  AtRatio(2);
  const QImage& surface = renderer->Surface();
  const QImage dense = surface.copy(DeviceRect(surface, index));
  ASSERT_EQ(dense.size(), nearest.size());

  const double sharp = EdgeContrast(nearest);
  // A blurred enlargement loses a good part of the edges' contrast: the measure tells them apart.
  EXPECT_LT(EdgeContrast(blurred), 0.8 * sharp);
  EXPECT_GE(EdgeContrast(dense), 0.8 * sharp)
      << "the index is an enlargement, not drawn at the device's size";
  // And it is drawn afresh, not the standard picture's pixels doubled.
  EXPECT_NE(dense, nearest);
}

TEST_F(HighDensityTest, TheTableKeepsItsLogicalSizeAndEveryCardItsPlace) {
  OpenGame(KlondikeGame);
  const QRect face = FaceOnTable();
  AtRatio(2);
  const QImage& surface = renderer->Surface();
  EXPECT_EQ(surface.size(), QSize(2 * 1024, 2 * 768));
  EXPECT_EQ(LogicalSize(surface), QSize(1024, 768));
  EXPECT_EQ(FaceOnTable(), face);  // the layout does not move
  EXPECT_EQ(LogicalSize(graphics->Images().back), QSize(71, 96));
  EXPECT_EQ(graphics->Images().back.size(), QSize(142, 192));
  // The face lies where the layout puts it: its middle is no cloth, the cloth beside it is.
  const QImage& cloth = renderer->BackgroundBuffer();
  const QPoint middle = DeviceRect(surface, QRect(face.center(), QSize(1, 1))).topLeft();
  EXPECT_NE(surface.pixel(middle), cloth.pixel(middle));
  const QPoint beside =
      DeviceRect(surface, QRect(face.left() - 3, face.center().y(), 1, 1)).topLeft();
  EXPECT_EQ(surface.pixel(beside), cloth.pixel(beside));
}

}  // namespace
}  // namespace quillon::testing
