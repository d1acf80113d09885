#pragma once
// The table on screen: shows the renderer's window surface, reports its size and passes the
// mouse wheel to the table's scroll bar.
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
  std::function<void(QPoint global)> onContextMenu;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  const QImage* surface_ = nullptr;
  int wheelRemainder_ = 0;
};

}  // namespace quillon
