#pragma once
// A coded parameter of the current game read as its code.
#include "core/table.h"

namespace quillon {

template <typename Code>
Code CodeOf(const Table& table, int parameter) {
  return static_cast<Code>(table.Param(parameter));
}

template <typename Code>
constexpr int CodeValue(Code code) {
  return static_cast<int>(code);
}

}  // namespace quillon
