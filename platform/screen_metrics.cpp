#include "platform/screen_metrics.h"

#include <QScreen>
#include <QWidget>

namespace quillon::platform {

QSize ScreenSizeOf(const QWidget* widget) {
  const QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {1024, 768};
  return screen->geometry().size();
}

}  // namespace quillon::platform
