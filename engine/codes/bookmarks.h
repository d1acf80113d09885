#pragma once
// Bookmarks (parameter 23).
namespace quillon {

enum class Bookmarks : int {
  Offered = 0,
  Off = 1,
};

}  // namespace quillon
