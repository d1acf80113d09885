#pragma once
// Waits that keep the window answering: pending events run while the wait lasts. The wait
// sleeps in the event loop until the next event or the deadline, so it costs no CPU.
#include <chrono>
#include <functional>

namespace quillon::platform {

// Runs events until `duration` has passed on the steady clock.
void DelayWithMessages(std::chrono::milliseconds duration);

// Runs events until `done` holds or `limit` has passed; true when `done` held.
bool WaitWithMessages(const std::function<bool()>& done, std::chrono::milliseconds limit);

}  // namespace quillon::platform
