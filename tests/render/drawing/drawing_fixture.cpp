/*
 * Builds a drawable table without a window and offers the probes that compare its surface with the
 * card pictures. The constructor writes the settings and then chains libraries, loader, graphics
 * and renderer; OpenGame reads and deals a game and ends in Redraw, which lays it out and paints
 * it. CardRect and VisiblePart then say where a card should show, and ShowsPicture samples the
 * surface there. Positions come from the same table the renderer draws from, so a test that
 * changes piles must redraw before probing.
 */
#include "tests/render/drawing/drawing_fixture.h"

#include <cstdlib>

#include "core/pile_string.h"
#include "core/text.h"
#include "deal/new_deal.h"
#include "engine/card_steps.h"
#include "engine/pile_geometry.h"
#include "games/catalogue_reader.h"
#include "games/layout.h"

namespace quillon::testing {

namespace {

const std::string GamesDat = std::string(QUILLON_OUTPUT_DIR) + "/GAMES.DAT";

LayoutArea WindowArea(int width, int height) {
  WindowMetrics window;
  window.clientWidth = width;
  window.clientHeight = height;
  window.windowHeight = height;
  window.screenHeight = height;
  window.toolbarShown = true;
  window.toolbarBottom = 40;
  window.statusBarShown = true;
  window.statusBarHeight = 22;
  // The status bar sits at the bottom of the client area: a height of 768 puts its top at 746.
  window.statusBarTop = height - window.statusBarHeight;
  return MainWindowArea(window);
}

}  // namespace

DrawingTest::DrawingTest() {
  table.Write(pos::CardSizeClass, "B");
  table.Write(pos::CardSet, "001");
  table.Write(pos::BackCard, "011");
  for (Field flag : {pos::CustomizedDeck, pos::CustomizedCardSet, pos::AdditionalCardSet,
                     pos::AdditionalDeck, pos::CustomizedBackground, pos::AdditionalBackground}) {
    table.Write(flag, "N");
  }
  table.Write(pos::BackgroundDefault, "Y");
  table.Write(pos::FadeBackground, "Y");
  table.Write(pos::CardsShadowed, "Y");
  // The order of the emplace calls matters: the loader dereferences the libraries, and graphics
  // and renderer dereference the loader, so each optional must hold its object by then.
  libraries.emplace(std::filesystem::path(QUILLON_OUTPUT_DIR));
  EXPECT_TRUE(libraries->OpenMainLibrary(messages));
  loader.emplace(*libraries, messages);
  graphics.emplace(table, *loader, preferences, messages,
                   std::filesystem::path(dataFolder.path().toStdString()));
  // A constant width keeps the result independent of the machine's screen.
  graphics->SetScreenWidth([] { return 1024; });
  renderer.emplace(table, *graphics, *loader, messages);
  renderer->SetPreferences(&preferences);
  renderer->SetDataFolder(dataFolder.path().toStdString());
  renderer->onSurfaceChanged = [this](const QRect& r) { changed.push_back(r); };
}

// A failed ASSERT leaves only this function; the calling test runs on with a table that is not
// fully set up.
void DrawingTest::OpenGame(int number, int width, int height) {
  width_ = width;
  height_ = height;
  ASSERT_FALSE(ReadCatalogue(table, GamesDat).has_value());
  // The number goes into the table first, because LoadGameParameters is handed no game number of
  // its own.
  table.Write(pos::GameNumber, ZeroFilled(number, pos::GameNumber.width));
  ASSERT_FALSE(LoadGameParameters(table, GamesDat).has_value());
  graphics->ApplyCardSize();
  ASSERT_FALSE(graphics->Images().back.isNull());
  table.Write(pos::DealNumber, "1234567890123");
  Engine engine{table, view};
  PrepareNewDeal(engine, DealChoice::SameNumber);
  Redraw();
}

void DrawingTest::Redraw() {
  ComputeLayout(table, WindowArea(width_, height_), *FindCardSizeClass('B'));
  // The renderer needs its size before anything is painted; without one its surface stays null.
  renderer->Resize(width_, height_);
  renderer->PrepareBackground();
  WriteCardSteps(table, CardWidth(), CardHeight());
  renderer->DrawTable();
}

QRect DrawingTest::CardRect(PileRef pile, int index) const {
  const PilePoint at = CardPosition(table, pile, index, CardWidth(), CardHeight());
  return {at.x, at.y, CardWidth(), CardHeight()};
}

QRect DrawingTest::VisiblePart(PileRef pile, int index) const {
  const QRect card = CardRect(pile, index);
  QRect part(0, 0, CardWidth(), CardHeight());
  // The last card, and index 0 of an empty pile, keep the full card area. Otherwise a next card
  // lying 12 pixels lower leaves a strip 12 pixels high.
  if (index + 1 < CardCount(table.piles.Pile(pile))) {
    const QRect next = CardRect(pile, index + 1);
    if (next.top() > card.top()) part.setHeight(next.top() - card.top());
    if (next.left() > card.left()) part.setWidth(next.left() - card.left());
  }
  return part;
}

namespace {

// Two levels of tolerance per channel absorb differences in rounding between blends.
bool Near(int a, int b) { return std::abs(a - b) <= 2; }

// The picture's pixel laid over the pixel below it.
bool ShowsBlend(QRgb shown, QRgb picture, QRgb below) {
  const int a = qAlpha(picture);
  // With alpha 128, 200 over 100 gives (200 * 128 + 100 * 127) / 255 = 150.
  auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a)) / 255; };
  return Near(qRed(shown), mix(qRed(picture), qRed(below))) &&
         Near(qGreen(shown), mix(qGreen(picture), qGreen(below))) &&
         Near(qBlue(shown), mix(qBlue(picture), qBlue(below)));
}

}  // namespace

bool DrawingTest::ShowsPicture(const QImage& image, const QRect& card, const QRect& part,
                               const QImage& picture, const QImage* under) {
  int opaque = 0;
  // Probes on a grid inside the part, away from the rounded corners.
  for (int fx = 1; fx <= 7; ++fx) {
    for (int fy = 1; fy <= 7; ++fy) {
      // For a whole card 71 wide the probes run from column 10 to column 59.
      const int x = part.left() + 2 + (part.width() - 5) * fx / 8;
      const int y = part.top() + 2 + (part.height() - 5) * fy / 8;
      // In a very thin part a probe can miss: with a height of 2 the first one lands on row 2,
      // past the last row 1.
      if (!part.contains(x, y)) continue;
      const QRgb expected = picture.pixel(x, y);
      const QPoint at = card.topLeft() + QPoint(x, y);
      if (!image.rect().contains(at)) return false;
      if (qAlpha(expected) != 255) {
        // Without the ground below, a translucent pixel has no known result, so it is neither
        // compared nor counted.
        if (under == nullptr) continue;
        if (!ShowsBlend(image.pixel(at), expected, under->pixel(at))) return false;
        ++opaque;
        continue;
      }
      // The mask drops alpha, which may differ between the surface and the picture.
      if ((image.pixel(at) & 0xFFFFFF) != (expected & 0xFFFFFF)) return false;
      ++opaque;
    }
  }
  // Mismatches have already returned; this keeps a picture with hardly any comparable pixels from
  // passing. Matching blends count too.
  return opaque >= 4;
}

// Returns a null image when loading fails. The result is a copy, so loading another marker later
// leaves it unchanged.
QImage DrawingTest::Marker(const std::string& keyword) {
  if (!graphics->LoadMarker(keyword)) return {};
  return graphics->Images().marker;
}

// Compares only the area both images share, so a difference in size alone is not reported.
// Differing pixels at (3, 4) and (10, 6) give a rectangle at (3, 4) that is 8 wide and 3 high.
QRect DifferenceBounds(const QImage& a, const QImage& b) {
  QRect bounds;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) bounds = bounds.united(QRect(x, y, 1, 1));
    }
  }
  return bounds;
}

}  // namespace quillon::testing
