#include "tools/catalogue/diagnostics.h"

#include <algorithm>

namespace quillon::catalogue {

std::string FormatDiagnostic(const Diagnostic& diagnostic) {
  return diagnostic.where.file + ":" + std::to_string(diagnostic.where.line) + ": " +
         diagnostic.message;
}

void Diagnostics::Add(const Location& where, std::string message) {
  const bool known = std::any_of(list_.begin(), list_.end(), [&](const Diagnostic& d) {
    return d.where.file == where.file && d.where.line == where.line && d.message == message;
  });
  if (!known) list_.push_back({where, std::move(message)});
}

}  // namespace quillon::catalogue
