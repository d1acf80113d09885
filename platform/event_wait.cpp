#include "platform/event_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace quillon::platform {

void DelayWithMessages(std::chrono::milliseconds duration) {
  WaitWithMessages([] { return false; }, duration);
}

bool WaitWithMessages(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + limit;
  // The timer only wakes the sleeping loop at the deadline; the clock decides the end.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  while (!done()) {
    const auto now = Clock::now();
    if (now >= deadline) return false;
    if (!wake.isActive()) wake.start(std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

}  // namespace quillon::platform
