#pragma once
// A line break inside a stored key or value would end its line early and could start a section of
// its own; written texts have their line breaks turned into blanks.
#include <string>
#include <string_view>

#include "core/text.h"

namespace quillon {

inline std::string WithoutLineBreaks(std::string_view text) {
  return ReplaceChar(ReplaceChar(text, '\r', " "), '\n', " ");
}

}  // namespace quillon
