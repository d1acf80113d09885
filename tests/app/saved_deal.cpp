#include "saved_deal.h"

#include "core/text.h"
#include "deal/deal_number.h"
#include "deal/new_deal.h"
#include "engine/saved_game.h"
#include "games/catalogue_reader.h"

namespace quillon::test {

bool WriteSavedDeal(const std::filesystem::path& programFolder,
                    const std::filesystem::path& dataFolder, int game, long long dealNumber) {
  Table table;
  const std::filesystem::path gamesDat = programFolder / "GAMES.DAT";
  if (ReadCatalogue(table, gamesDat)) return false;
  table.Write(pos::GameNumber, std::to_string(game));
  if (LoadGameParameters(table, gamesDat)) return false;
  table.Write(pos::DealNumber, ZeroFilled(dealNumber, DealNumberLength));
  HeadlessTableView view;
  Engine engine{table, view};
  PrepareNewDeal(engine, DealChoice::SameNumber);
  std::filesystem::create_directories(dataFolder);
  return SaveGame(engine, 0, dataFolder / std::string(SavedGameFile));
}

}  // namespace quillon::test
