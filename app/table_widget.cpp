#include "app/table_widget.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include "render/device_pixels.h"

namespace quillon {

TableWidget::TableWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("imgSfondo"));
  // The surface covers every pixel: no background erase before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(100, 100);
  // Motion without a button updates the pile descriptions; Qt only sends it when the pointer
  // moves, so an idle table costs nothing.
  setMouseTracking(true);
}

void TableWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (surface_ == nullptr || surface_->isNull()) {
    painter.fillRect(event->rect(), palette().window());
    return;
  }
  painter.drawImage(event->rect(), *surface_, DeviceRect(*surface_, event->rect()));
  // A surface smaller than the widget (before the next resize reaches the renderer).
  const QRegion rest = QRegion(event->rect()) - QRegion(QRect(QPoint(), LogicalSize(*surface_)));
  for (const QRect& r : rest) painter.fillRect(r, palette().window());
}

void TableWidget::resizeEvent(QResizeEvent* event) {
  if (onResized) onResized(event->size());
}

void TableWidget::wheelEvent(QWheelEvent* event) {
  // One notch is 120; touchpads send smaller amounts that add up.
  wheelRemainder_ -= event->angleDelta().y();
  const int steps = wheelRemainder_ / 120;
  wheelRemainder_ -= steps * 120;
  if (steps != 0 && onWheel) onWheel(steps);
  event->accept();
}

void TableWidget::contextMenuEvent(QContextMenuEvent* event) {
  if (onContextMenu) onContextMenu(event->pos(), event->globalPos());
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
  if (onPress) onPress(event->button(), event->position().toPoint());
  event->accept();
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
  if (onMove) onMove(event->position().toPoint(), event->buttons() != Qt::NoButton);
  event->accept();
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (onRelease) onRelease(event->button(), event->position().toPoint());
  event->accept();
}

void TableWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (onDoubleClick) onDoubleClick(event->button(), event->position().toPoint());
  event->accept();
}

}  // namespace quillon
