#pragma once
// Cards in motion: the image of the carried or flying cards drawn over the window surface.
// Each frame copies back from TableBuffer only what the image uncovered and draws the image at
// its new place, so a drag or a flight never repaints the whole table.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "core/card.h"
#include "core/table.h"
#include "render/card_graphics.h"

namespace quillon {

// The window surface and TableBuffer (table coordinates: window y plus the scroll offset).
struct MotionImages {
  QImage& surface;
  QImage& tableBuffer;
};

// The step of a flight over `distance` pixels along its longer axis (never more than the
// distance); fast flights take nine tenths of it.
int FlightStep(int distance, bool fast);

// The points a flight passes through, the last one being the target; the image waits one
// delay at each.
std::vector<QPoint> FlightPath(QPoint from, QPoint to, bool fast);

struct Flight {
  QPoint from;
  QPoint to;            // a coordinate below -9999 (a pile off the table) flies off the edge
  bool shadow = false;  // the card lands lifted by the shadow offset, then settles
  bool fast = false;    // shorter steps and half the delay (dealing)
};

class CardMotion {
 public:
  CardMotion(const Table& table, const CardGraphics& cards, MotionImages images);

  // Called with every window rectangle that changed; `flush` after each step of a flight, so
  // the window shows it at once.
  std::function<void(const QRect&)> onSurfaceChanged;
  std::function<void()> flush;
  // How a flight waits between steps; sleeps by default (tests count the waits instead).
  std::function<void(std::chrono::milliseconds)> wait;

  // The image of the cards of `pile` from `firstIndex` to its top, each at its place in the
  // pile relative to the first; the image's top-left is the first card's top-left.
  void LiftPileCards(PileRef pile, int firstIndex);
  // One card (face or back by its face flag; code -1 the back).
  void PrepareCard(CardCode code);
  const QImage& DragImage() const { return dragImage_; }

  // Draws the image with its top-left at (x, y) on the window surface; false when it already
  // lies there. With `drop` the image is also painted into TableBuffer and casts no shadow.
  bool MoveImageTo(int x, int y, bool drop);
  // Takes the image off the window (what it covered comes back from TableBuffer).
  void HideImage();
  // Flies the prepared image and drops it at the target.
  void AnimateMove(const Flight& flight);
  // Deals one card: it shows at the deal origin, then flies fast to its place.
  void DealCard(CardCode code, QPoint origin, QPoint place);

 private:
  bool ShadowsOn() const;
  int Scroll() const;
  QRect ExtentAt(QPoint at, bool withShadow) const;
  void RestoreFromTable(const QRect& windowRect);
  void DrawShadow(const QRect& image);
  void Changed(const QRect& windowRect);
  void Wait(int milliseconds);
  void SetImage(QImage image);

  const Table& table_;
  const CardGraphics& cards_;
  MotionImages images_;
  QImage dragImage_;
  QImage transparentCard_;
  std::optional<QPoint> lastPosition_;
  QRect lastExtent_;             // what the image and its shadow covered on the window
  bool flightNoShadow_ = false;  // a flight draws no drag shadow
};

}  // namespace quillon
