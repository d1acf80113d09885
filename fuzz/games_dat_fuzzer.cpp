// GAMES.DAT as the program reads it: the list of games, then the parameters of each game offered.
// A refused load must leave the parameters as they were.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/parameter_positions.h"
#include "core/table.h"
#include "fuzz/fuzz_folder.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"

using namespace quillon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file =
      fuzz::PutFile("GAMES.DAT", std::string_view(reinterpret_cast<const char*>(data), size));
  Table table;
  if (ReadCatalogue(table, file)) return 0;
  const std::size_t games = std::min<std::size_t>(table.mainGame.GameCatalogue.size(), 6);
  for (std::size_t i = 0; i < games; ++i) {
    const int number = CatalogueLineNumber(table.mainGame.GameCatalogue[i]);
    if (number < 0 || number > 9999) continue;
    char field[8];
    std::snprintf(field, sizeof field, "%04d", number);
    table.Write(pos::GameNumber, field);
    const GameParams before = table.gameParams;
    if (LoadGameParameters(table, file)) QUILLON_FUZZ_CHECK(table.gameParams == before);
  }
  if (const auto lines = ReadGamesDatLines(file)) {
    for (int parameter = 0; parameter < 4; ++parameter)
      ReadSingleParameter(*lines, parameter, parameter * 97);
    SelectedGameNumbers(*lines);
  }
  return 0;
}
