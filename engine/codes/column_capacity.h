#pragma once
// The column capacity (parameter 35) without a limit.
namespace quillon {

inline constexpr int NoCapacity = -1;

}  // namespace quillon
