#pragma once
// Which foundations autoplay and the click shortcuts use (parameter 22).
namespace quillon {

enum class AutoplayFoundations : int {
  All = 0,
  Started = 1,  // only foundations already started
};

}  // namespace quillon
