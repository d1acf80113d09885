// The GAMES.DAT built from data/catalogue: every game in it loads.
#include <gtest/gtest.h>

#include "core/text.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"
#include "games/games_dat_format.h"

namespace quillon {
namespace {

#ifdef QUILLON_BUILT_GAMES_DAT
TEST(BuiltCatalogue, EveryGameLoads) {
  Table table;
  ASSERT_EQ(ReadCatalogue(table, QUILLON_BUILT_GAMES_DAT), std::nullopt);
  ASSERT_FALSE(table.mainGame.GameCatalogue.empty());
  for (const std::string& line : table.mainGame.GameCatalogue) {
    const int number = CatalogueLineNumber(line);
    ASSERT_GE(number, 0) << line;
    EXPECT_FALSE(GameName(table.mainGame, number).empty()) << number;
    table.gameParams.fill(-7);
    table.Write(pos::GameNumber, ZeroFilled(number, pos::GameNumber.width));
    ASSERT_EQ(LoadGameParameters(table, QUILLON_BUILT_GAMES_DAT), std::nullopt) << number;
    EXPECT_GT(table.Param(gp::Cards), 0) << number;
    EXPECT_NE(table.Param(gamesdat::LastParameter), -7) << number;  // every line carried a value
  }
}
#endif

}  // namespace
}  // namespace quillon
