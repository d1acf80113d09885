// quillon-play on any script, for a game of the built catalogue and a deal chosen by the first
// line of the input ("G D"); the rest of the input is the script.
#include <sstream>
#include <string>
#include <vector>

#include "core/table.h"
#include "fuzz/fuzz_folder.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"
#include "tools/play/play_tool.h"

using namespace quillon;

namespace {
const std::vector<int>& GameNumbers() {
  static const std::vector<int> numbers = [] {
    Table table;
    QUILLON_FUZZ_CHECK(!ReadCatalogue(table, QUILLON_GAMES_DAT));
    std::vector<int> found;
    for (const std::string& line : table.mainGame.GameCatalogue) {
      const int number = CatalogueLineNumber(line);
      if (number >= 0 && number < FirstNonCatalogueNumber) found.push_back(number);
    }
    QUILLON_FUZZ_CHECK(!found.empty());
    return found;
  }();
  return numbers;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto firstLine = input.find('\n');
  std::istringstream choice(input.substr(0, firstLine));
  unsigned long gameIndex = 0, deal = 0;
  choice >> gameIndex >> deal;
  const int game = GameNumbers()[gameIndex % GameNumbers().size()];
  std::istringstream script(firstLine == std::string::npos ? std::string()
                                                           : input.substr(firstLine + 1));
  std::ostringstream out, err;
  RunPlayTool({"--catalogue", QUILLON_GAMES_DAT, "--game", std::to_string(game), "--deal",
               std::to_string(deal % 1000000)},
              script, out, err);
  return 0;
}
