#pragma once
// Names that a sectioned file can hold and give back as written. A line break would end the line
// early and a key that begins with "[" would be read as a header, shadowing that section; an
// "=" in a key would move the start of the value.
#include <string_view>

#include "store/line_breaks.h"

namespace quillon {

inline bool IsStorableSectionName(std::string_view section) {
  return !section.empty() && !HasLineBreak(section);
}

inline bool IsStorableKey(std::string_view key) {
  return key.find_first_not_of(" \t") != std::string_view::npos && !HasLineBreak(key) &&
         key.find('=') == std::string_view::npos && !key.starts_with('[');
}

}  // namespace quillon
