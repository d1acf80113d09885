#include "render/card_motion.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "core/pile_string.h"
#include "engine/pile_geometry.h"
#include "render/card_painter.h"
#include "render/device_pixels.h"
#include "render/table_renderer.h"

namespace quillon {

namespace {

// Nearest integer, halves to even (the current rounding mode is round-to-nearest).
int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// Steps of the other axis follow the longer one by proportion, in whole percent.
int Follow(int start, int total, int moved, int dominantTotal) {
  const int percent = RoundEven(std::abs(moved) * 100.0 / std::abs(dominantTotal) + 0.5);
  return start + RoundEven(percent * total / 100.0);
}

int ClampTowards(int value, int start, int target) {
  return target >= start ? std::min(value, target) : std::max(value, target);
}
}  // namespace

int FlightStep(int distance, bool fast) {
  const int d = std::abs(distance);
  if (d == 0) return 0;
  int step = RoundEven(d / (0.0128 * d + 4) + 0.5);
  if (fast) step = RoundEven(0.9 * step);
  return std::clamp(step, 1, d);
}

std::vector<QPoint> FlightPath(QPoint from, QPoint to, bool fast) {
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const int total = alongX ? dx : dy;
  const int otherTotal = alongX ? dy : dx;
  const int start = alongX ? from.x() : from.y();
  const int otherStart = alongX ? from.y() : from.x();
  const int target = alongX ? to.x() : to.y();
  const int otherTarget = alongX ? to.y() : to.x();
  const int step = FlightStep(total, fast) * (total < 0 ? -1 : 1);
  std::vector<QPoint> path;
  if (total == 0) return path;
  int position = start;
  while (position != target) {
    position = ClampTowards(position + step, start, target);
    const int other = ClampTowards(Follow(otherStart, otherTotal, position - start, total),
                                   otherStart, otherTarget);
    path.push_back(alongX ? QPoint(position, other) : QPoint(other, position));
  }
  return path;
}

CardMotion::CardMotion(const Table& table, const CardGraphics& cards, MotionImages images)
    : table_(table), cards_(cards), images_(images) {}

bool CardMotion::ShadowsOn() const {
  return !flightNoShadow_ && table_.Read(pos::CardsShadowed) != "N";
}

int CardMotion::Scroll() const { return table_.mainGame.Word(word::ScrollOffset); }

void CardMotion::SetImage(QImage image) {
  dragImage_ = std::move(image);
  lastPosition_.reset();
  lastExtent_ = QRect();
}

void CardMotion::PrepareCard(CardCode code) {
  const int w = cards_.CardWidth();
  const int h = cards_.CardHeight();
  const bool faceUp = code > 0 && table_.cardTable.IsFaceUp(code);
  const QImage* face = faceUp ? cards_.FaceImage(code) : &cards_.Images().back;
  const qreal ratio = images_.surface.devicePixelRatio();
  QImage image = ImageAtRatio(QSize(w, h), ratio, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (face != nullptr && !face->isNull()) {
    QPainter painter(&image);
    painter.drawImage(0, 0, *face);
  }
  // Rounded corners: the table shows through them wherever the card goes.
  if (transparentCard_.size() != image.size()) {
    transparentCard_ = ImageAtRatio(QSize(w, h), ratio, QImage::Format_ARGB32_Premultiplied);
    transparentCard_.fill(Qt::transparent);
  }
  RestoreCorners(image, transparentCard_, QRect(0, 0, w, h));
  SetImage(std::move(image));
}

void CardMotion::LiftPileCards(PileRef pile, int firstIndex) {
  const PileString& cards = table_.piles.Pile(pile);
  const int count = CardCount(cards);
  const int w = cards_.CardWidth();
  const int h = cards_.CardHeight();
  if (firstIndex < 0 || firstIndex >= count) {
    SetImage(QImage());
    return;
  }
  const PilePoint first = CardPosition(table_, pile, firstIndex, w, h);
  QRect bounds;
  for (int k = firstIndex; k < count; ++k) {
    const PilePoint at = CardPosition(table_, pile, k, w, h);
    bounds |= QRect(at.x - first.x, at.y - first.y, w, h);
  }
  // The first card stays at the image's top-left, so fans to the left or up grow the other way.
  QImage image =
      ImageAtRatio(QSize(bounds.right() + 1, bounds.bottom() + 1),
                   images_.surface.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  for (int k = firstIndex; k < count; ++k) {
    PrepareCard(CardAt(cards, k));
    const PilePoint at = CardPosition(table_, pile, k, w, h);
    painter.drawImage(at.x - first.x, at.y - first.y, dragImage_);
  }
  painter.end();
  SetImage(std::move(image));
}

QRect CardMotion::ExtentAt(QPoint at, bool withShadow) const {
  QRect extent(at, LogicalSize(dragImage_));
  if (!withShadow) return extent;
  const CardImages& images = cards_.Images();
  return extent.adjusted(0, 0, LogicalSize(images.shadowRight).width(),
                         LogicalSize(images.shadowBottom).height());
}

void CardMotion::RestoreFromTable(const QRect& windowRect) {
  const QRect target = windowRect.intersected(QRect(QPoint(), LogicalSize(images_.surface)));
  if (target.isEmpty()) return;
  QPainter painter(&images_.surface);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(target.topLeft(), images_.tableBuffer,
                    DeviceRect(images_.tableBuffer, target.translated(0, Scroll())));
}

void CardMotion::DrawShadow(const QRect& image) {
  const CardImages& images = cards_.Images();
  const int s = DragShadowOffset;
  QPainter painter(&images_.surface);
  const int rightHeight = image.height() - (s - 2);
  // A carried run casts one tall shadow along the whole stack.
  if (rightHeight > 0 && !images.shadowRight.isNull()) {
    painter.drawImage(QRect(image.left() + image.width(), image.top() + s - 2,
                            LogicalSize(images.shadowRight).width(),
                            std::max(rightHeight, LogicalSize(images.shadowRight).height())),
                      images.shadowRight);
  }
  if (!images.shadowBottom.isNull()) {
    painter.drawImage(QPoint(image.left() + s - 1, image.top() + image.height()),
                      images.shadowBottom);
  }
}

void CardMotion::Changed(const QRect& windowRect) {
  const QRect visible = windowRect.intersected(QRect(QPoint(), LogicalSize(images_.surface)));
  if (!visible.isEmpty() && onSurfaceChanged) onSurfaceChanged(visible);
}

bool CardMotion::MoveImageTo(int x, int y, bool drop) {
  const QPoint at(x, y);
  if (lastPosition_ == at || dragImage_.isNull() || images_.surface.isNull()) {
    // Dropping where the image already lies still leaves it on the table.
    if (drop && lastPosition_ == at && !dragImage_.isNull()) {
      QPainter(&images_.tableBuffer).drawImage(at + QPoint(0, Scroll()), dragImage_);
    }
    return false;
  }
  const bool shadow = !drop && ShadowsOn();
  const QRect imageRect(at, LogicalSize(dragImage_));
  const QRect extent = ExtentAt(at, shadow);
  // Only what the image uncovers comes back from the table; under the new place the table is
  // laid first, so the corners and the shadow blend with it rather than with the old image.
  const QRegion uncovered = QRegion(lastExtent_) - QRegion(extent);
  for (const QRect& r : uncovered) RestoreFromTable(r);
  RestoreFromTable(extent);
  {
    QPainter painter(&images_.surface);
    painter.drawImage(at, dragImage_);
  }
  if (shadow) DrawShadow(imageRect);
  if (drop) QPainter(&images_.tableBuffer).drawImage(at + QPoint(0, Scroll()), dragImage_);
  for (const QRect& r : uncovered) Changed(r);
  Changed(extent);
  lastPosition_ = at;
  lastExtent_ = extent;
  return true;
}

void CardMotion::HideImage() {
  RestoreFromTable(lastExtent_);
  Changed(lastExtent_);
  lastExtent_ = QRect();
  lastPosition_.reset();
}

void CardMotion::Wait(int milliseconds) {
  if (milliseconds <= 0) return;
  const std::chrono::milliseconds duration(milliseconds);
  if (wait) {
    wait(duration);
  } else {
    std::this_thread::sleep_for(duration);
  }
}

void CardMotion::AnimateMove(const Flight& flight) {
  const int speed = std::atoi(table_.Read(pos::CardMoveSpeed).c_str());
  const int s = flight.shadow && table_.Read(pos::CardsShadowed) != "N" ? DragShadowOffset : 0;
  QPoint target = flight.to;
  if (target.x() < OffTableLimit) target.setX(-3 * cards_.CardWidth());
  if (target.y() < OffTableLimit) target.setY(-3 * cards_.CardHeight());
  target -= QPoint(s, s);
  const int delay = flight.fast ? RoundEven(speed / 2.0) : speed;
  flightNoShadow_ = true;
  if (!lastPosition_) MoveImageTo(flight.from.x(), flight.from.y(), false);
  for (const QPoint& point : FlightPath(flight.from, target, flight.fast)) {
    Wait(delay);
    if (point == target) break;
    MoveImageTo(point.x(), point.y(), false);
    if (flush) flush();
  }
  flightNoShadow_ = false;
  if (s > 0) {
    MoveImageTo(target.x(), target.y(), false);
    if (flush) flush();
    target += QPoint(s, s);
    Wait(2 * speed);
  }
  MoveImageTo(target.x(), target.y(), true);
  if (flush) flush();
  lastPosition_.reset();
  lastExtent_ = QRect();
}

void CardMotion::DealCard(CardCode code, QPoint origin, QPoint place) {
  PrepareCard(code);
  const QPoint lifted =
      origin + QPoint(RoundEven(cards_.CardWidth() / 7.0), RoundEven(cards_.CardHeight() / 7.0));
  flightNoShadow_ = true;
  MoveImageTo(lifted.x(), lifted.y(), false);
  flightNoShadow_ = false;
  if (flush) flush();
  Wait(1);
  AnimateMove({lifted, place, false, true});
}

}  // namespace quillon
