#pragma once
// A line break inside a stored key or value would end its line early and could start a section of
// its own; written texts have their line breaks turned into blanks.
#include <string>
#include <string_view>

#include "core/text.h"

namespace quillon {

inline bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

inline std::string WithoutLineBreaks(std::string_view text) {
  return ReplaceChar(ReplaceChar(text, '\r', " "), '\n', " ");
}

}  // namespace quillon
