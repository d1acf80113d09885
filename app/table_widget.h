#pragma once
// The table on screen: shows the renderer's window surface, reports its size, passes the
// mouse wheel to the table's scroll bar and the mouse buttons and motion to the play engine.
#include <QImage>
#include <QWidget>
#include <functional>

namespace quillon {

class TableWidget : public QWidget {
 public:
  explicit TableWidget(QWidget* parent = nullptr);

  void SetSurface(const QImage* surface) { surface_ = surface; }
  std::function<void(QSize)> onResized;
  std::function<void(int steps)> onWheel;  // positive steps scroll down
  std::function<void(QPoint local, QPoint global)> onContextMenu;
  // Points in the widget's coordinates, which are the table's window coordinates.
  std::function<void(Qt::MouseButton, QPoint)> onPress;
  std::function<void(QPoint, bool buttonDown)> onMove;
  std::function<void(Qt::MouseButton, QPoint)> onRelease;
  std::function<void(Qt::MouseButton, QPoint)> onDoubleClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const QImage* surface_ = nullptr;
  int wheelRemainder_ = 0;
};

}  // namespace quillon
