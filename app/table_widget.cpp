#include "app/table_widget.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWheelEvent>

namespace quillon {

TableWidget::TableWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("imgSfondo"));
  // The surface covers every pixel: no background erase before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(100, 100);
}

void TableWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (surface_ == nullptr || surface_->isNull()) {
    painter.fillRect(event->rect(), palette().window());
    return;
  }
  painter.drawImage(event->rect(), *surface_, event->rect());
  // A surface smaller than the widget (before the next resize reaches the renderer).
  const QRegion rest = QRegion(event->rect()) - QRegion(surface_->rect());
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
  if (onContextMenu) onContextMenu(event->globalPos());
}

}  // namespace quillon
