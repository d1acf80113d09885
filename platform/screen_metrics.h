#pragma once
// The size of the screen that shows a window, and the hourglass cursor.
#include <QCursor>
#include <QGuiApplication>
#include <QSize>

class QWidget;

namespace quillon::platform {

// The screen showing `widget` (the primary screen before it is shown); 1024 x 768 without one.
QSize ScreenSizeOf(const QWidget* widget);

// Shows the hourglass while it lives; nested uses stack.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace quillon::platform
