#pragma once
// The codes of the coded parameters that the engine carries out, by the areas of the catalogue
// compiler's list of codes. The compiler refuses a game that uses any other code, so a game
// never plays by rules the engine only pretends to have. A code joins its area here in the
// change that implements it.
#include <span>
#include <string_view>

namespace quillon {

struct CodeSpan {
  int low;
  int high;
};

struct ImplementedArea {
  std::string_view name;            // as in the compiler's list of codes
  bool everyKnownCode;              // every code the list gives for the area is carried out
  std::span<const CodeSpan> codes;  // otherwise these
};

std::span<const ImplementedArea> ImplementedAreas();

// Whether the engine carries out `value` in the area; an area it does not name: false.
bool EngineImplements(std::string_view area, int value);

}  // namespace quillon
