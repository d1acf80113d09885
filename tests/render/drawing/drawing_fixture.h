#pragma once
// A table with the built SOL.RGF and GAMES.DAT: a catalogue game is dealt, laid out on a
// window and drawn, and the pictures on the surface are compared with the card pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/table.h"
#include "engine/table_view.h"
#include "render/card_graphics.h"
#include "render/resource_libraries.h"
#include "render/resource_loader.h"
#include "render/table_renderer.h"
#include "tests/support/render_doubles.h"

namespace quillon::testing {

inline constexpr int KlondikeGame = 0;
inline constexpr int SpiderGame = 18;
inline constexpr int FreeCellGame = 6;

class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest();

  // Loads the catalogue game, deals deal number `deal`, lays it out on a width x height window
  // with cards of class B, paints the background and draws the table.
  void OpenGame(int number, int width = 1024, int height = 768);
  // Lays out and draws again (after the piles or the settings were changed by the test).
  void Redraw();

  // Where card `index` of the pile lies on the surface.
  QRect CardRect(PileRef pile, int index) const;
  // The part of card `index` that no later card of its pile covers, in card coordinates.
  QRect VisiblePart(PileRef pile, int index) const;

  // True when the probes of `part` (card coordinates) of the card at `card` (surface
  // coordinates) show the picture's pixels; at least a few probes must be compared. Pixels of
  // a partly transparent picture are compared with the picture laid over `under` (the cloth).
  static bool ShowsPicture(const QImage& image, const QRect& card, const QRect& part,
                           const QImage& picture, const QImage* under = nullptr);
  const QImage& Face(CardCode code) const { return *graphics->FaceImage(code); }
  const QImage& Back() const { return graphics->Images().back; }
  // The marker picture a keyword loads, at card size.
  QImage Marker(const std::string& keyword);

  int CardWidth() const { return graphics->CardWidth(); }
  int CardHeight() const { return graphics->CardHeight(); }

  Table table;
  HeadlessTableView view;
  RecordingErrorSink messages;
  MemoryPreferences preferences;
  QTemporaryDir dataFolder;
  std::optional<ResourceLibraries> libraries;
  std::optional<ResourceLoader> loader;
  std::optional<CardGraphics> graphics;
  std::optional<TableRenderer> renderer;
  std::vector<QRect> changed;  // what the renderer reported as changed on the surface
  int width_ = 0;
  int height_ = 0;
};

// The pixels of two images that differ, as one bounding rectangle (empty when none do).
QRect DifferenceBounds(const QImage& a, const QImage& b);

}  // namespace quillon::testing
