#pragma once
// Foundation groups (parameter 51).
namespace quillon {

enum class FoundationGroup : int {
  None = 0,
  DistinctSuits = 1,
  AlternateColours = 2,
};

}  // namespace quillon
