#pragma once
// Face-down top cards of the columns (parameter 44).
namespace quillon {

enum class FaceUpTops : int {
  ByPlayer = 0,
  Automatically = 1,
};

}  // namespace quillon
