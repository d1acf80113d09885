#include "engine/game_clock.h"

namespace quillon {

int ElapsedClockSeconds(int start, int now) {
  if (now >= start) return now - start;
  return (SecondsPerDay - 1 - start) + now;
}

}  // namespace quillon
