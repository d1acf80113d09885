#pragma once
// Errors found in catalogue sources, each tied to a file and a line.
#include <string>
#include <vector>

namespace quillon::catalogue {

struct Location {
  std::string file;
  int line = 0;
};

struct Diagnostic {
  Location where;
  std::string message;
};

// "file:line: message"
std::string FormatDiagnostic(const Diagnostic& diagnostic);

class Diagnostics {
 public:
  // A message already reported at the same place (a base shared by several games) is kept once.
  void Add(const Location& where, std::string message);
  bool Empty() const { return list_.empty(); }
  const std::vector<Diagnostic>& List() const { return list_; }

 private:
  std::vector<Diagnostic> list_;
};

}  // namespace quillon::catalogue
