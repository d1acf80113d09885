/*
 * Turns fixture names into full paths and runs the named files through the compiler. The code list
 * is read first, the inputs are then expanded and compiled against it, and the messages of these
 * steps end up as formatted text beside the compiled games.
 */
#pragma once
// Paths of the catalogue test fixtures and a compile of fixture files with the real code list.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/catalogue/catalogue_compiler.h"
#include "tools/catalogue/known_codes.h"

namespace quillon::catalogue::testing {

inline std::string Fixture(const std::string& relative) {
  return std::string(QUILLON_CATALOGUE_FIXTURES) + "/" + relative;
}

struct Compiled {
  std::vector<GameDefinition> games;
  std::vector<std::string> messages;  // "file:line: message"
};

inline Compiled CompileFixtures(const std::vector<std::string>& relatives,
                                const std::string& codesFile = QUILLON_KNOWN_CODES_FILE) {
  Diagnostics diagnostics;
  Compiled result;
  const auto codes = ReadKnownCodes(codesFile, diagnostics);
  std::vector<std::string> inputs;
  for (const std::string& relative : relatives) inputs.push_back(Fixture(relative));
  // Without a code list nothing is expanded or compiled: games stays empty and messages holds what
  // the reading reported.
  if (codes)
    result.games = CompileCatalogue(ExpandInputs(inputs, diagnostics), *codes, diagnostics);
  for (const Diagnostic& d : diagnostics.List()) result.messages.push_back(FormatDiagnostic(d));
  return result;
}

}  // namespace quillon::catalogue::testing
