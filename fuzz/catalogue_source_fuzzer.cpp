// The catalogue compiler on a game source, a second game and three bases ("base", "deck",
// "root") they may extend (cut at byte 0x01). Whatever it accepts, the program must read: the
// GAMES.DAT it writes is loaded back.
#include <cstdio>
#include <iterator>
#include <string>

#include "core/parameter_positions.h"
#include "core/table.h"
#include "fuzz/fuzz_folder.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"
#include "tools/catalogue/catalogue_compiler.h"
#include "tools/catalogue/games_dat_writer.h"

using namespace quillon;
using namespace quillon::catalogue;

namespace {
// The codes are read once, on the first input, and kept for the whole process. A codes file that
// gives nothing, or gives any diagnostic, aborts there, before a game source is compiled.
const KnownCodes& Codes() {
  static const KnownCodes codes = [] {
    Diagnostics diagnostics;
    auto read = ReadKnownCodes(QUILLON_KNOWN_CODES, diagnostics);
    QUILLON_FUZZ_CHECK(read.has_value() && diagnostics.Empty());
    return *read;
  }();
  return codes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::SplitInput(data, size, '\x01');
  fuzz::ClearScratchFolder();
  const char* names[] = {"one.game", "two.game", "base.base", "deck.base", "root.base"};
  std::vector<std::filesystem::path> files;
  for (std::size_t i = 0; i < parts.size() && i < std::size(names); ++i) {
    // An empty part writes no file but still uses up its name: A, 0x01, 0x01, B gives one.game and
    // base.base, and no two.game.
    if (parts[i].empty()) continue;
    const auto file = fuzz::PutFile(names[i], parts[i]);
    // Only the two games are handed to the compiler by path; the bases just lie in the same
    // folder.
    if (i < 2) files.push_back(file);
  }
  Diagnostics diagnostics;
  const auto games = CompileCatalogue(files, Codes(), diagnostics);
  for (const Diagnostic& diagnostic : diagnostics.List()) FormatDiagnostic(diagnostic);
  // Rejected source ends the run here; past this point a refusal by the reader is a finding.
  if (!diagnostics.Empty()) return 0;

  const auto gamesDat = fuzz::PutFile("GAMES.DAT", WriteGamesDat(games));
  Table table;
  const auto refused = ReadCatalogue(table, gamesDat);
  if (refused) std::fprintf(stderr, "%s\n", refused->c_str());
  QUILLON_FUZZ_CHECK(!refused);
  for (const GameDefinition& game : games) {
    if (!game.available.value) continue;
    char field[8];
    // LoadGameParameters takes the game from this table field, so game 7 is written as 0007 before
    // its load.
    std::snprintf(field, sizeof field, "%04d", game.number.value);
    table.Write(pos::GameNumber, field);
    const auto loadRefused = LoadGameParameters(table, gamesDat);
    if (loadRefused) std::fprintf(stderr, "%s\n", loadRefused->c_str());
    QUILLON_FUZZ_CHECK(!loadRefused);
  }
  return 0;
}
