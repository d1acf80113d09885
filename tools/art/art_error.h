#pragma once
// An error in the art sources or build inputs, reported as "file:line: message" so that the
// build log points at the line to fix.
#include <stdexcept>
#include <string>

namespace quillon::art {

class ArtError : public std::runtime_error {
 public:
  ArtError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

}  // namespace quillon::art
