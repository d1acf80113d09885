#pragma once
// Ten one-byte switches of the engine, all 0 at program start.
#include <array>
#include <cstdint>

namespace quillon {

enum StateFlag : int {
  GameInProgress = 2,
  ClockRunning = 3,
  FirstActivationPending = 4,
  SwallowNextPress = 5,
  WinAnimationRunning = 6,
  StockMoveState = 7,  // move state of the stock and selection games
  EndCheckPending = 8,
  StopAutoplay = 9,
};

class StateFlags {
 public:
  static constexpr int Count = 10;
  void Set(int flag, std::uint8_t value) { flags_.at(flag) = value; }
  std::uint8_t Get(int flag) const { return flags_.at(flag); }
  bool IsSet(int flag) const { return Get(flag) != 0; }

 private:
  std::array<std::uint8_t, Count> flags_{};
};

// Integers shared by the engine; slot 0 counts stock clicks of some games.
using StateTicks = std::array<int, 8>;

}  // namespace quillon
