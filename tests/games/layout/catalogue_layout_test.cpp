// Every game of the GAMES.DAT this build compiles, laid out on the windows a player is likely
// to have, at every card size the card-size choice leaves it.
#include <gtest/gtest.h>

#include <string>

#include "core/text.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"
#include "games/layout.h"
#include "layout_checks.h"

namespace quillon::testing {
namespace {

constexpr int WideTable = 2;

// The class the card-size choice settles on screens of 650 pixels or more: a wide game gets
// no larger than standard cards below 1100 pixels, any game no larger than standard ones
// below 810.
char SettledSize(int widthClass, int screenWidth, char wanted) {
  const bool large = wanted == 'S' || wanted == 'X';
  if (widthClass == WideTable && screenWidth < 810) return 'M';
  if (large && screenWidth < 810) return 'B';
  if (large && widthClass == WideTable && screenWidth < 1100) return 'B';
  return wanted;
}

// Piles the game counts; the figures hide some of them by design.
std::size_t CountedPiles(const Table& table) {
  return static_cast<std::size_t>(table.Param(gp::StockPiles) + table.Param(gp::Foundations) +
                                  table.Param(gp::TableauColumns) + table.Param(gp::Reserves) +
                                  table.Param(gp::SecondWastePiles));
}

bool IsFigure(int tableauStyle) { return tableauStyle == 51 || tableauStyle == 52; }

TEST(CatalogueLayoutTest, EveryGameFitsEveryCardSizeOnBothWindows) {
  Table table;
  const auto failure = ReadCatalogue(table, QUILLON_GAMES_DAT);
  ASSERT_FALSE(failure.has_value()) << *failure;
  const auto catalogue = table.mainGame.GameCatalogue;
  ASSERT_FALSE(catalogue.empty());

  struct Window {
    int width;
    int height;
  };
  for (const std::string& line : catalogue) {
    const int number = CatalogueLineNumber(line);
    const std::string name = GameName(table.mainGame, number);
    table.Write(pos::GameNumber, ZeroFilled(number, pos::GameNumber.width));
    const auto loadFailure = LoadGameParameters(table, QUILLON_GAMES_DAT);
    ASSERT_FALSE(loadFailure.has_value()) << name << ": " << *loadFailure;

    for (const Window w : {Window{1024, 768}, Window{1920, 1080}}) {
      for (const char wanted : {'M', 'B', 'S', 'X'}) {
        const char size = SettledSize(table.Param(gp::WidthClass), w.width, wanted);
        const CardSizeClass card = CardClass(size);
        const LayoutArea area = WindowOf(w.width, w.height);
        ComputeLayout(table, area, card);
        const std::string where =
            name + " on " + std::to_string(w.width) + "x" + std::to_string(w.height) + " " + size;
        for (const std::string& fault : LayoutFaults(table, area, card)) {
          ADD_FAILURE() << where << ": " << fault;
        }
        if (!IsFigure(table.Param(gp::TableauLayoutStyle))) {
          EXPECT_EQ(ShownPiles(table.mainGame).size(), CountedPiles(table)) << where;
        }
        // Room for a column of at least six cards fanned a quarter of a card apart.
        if (table.Param(gp::TableauSpreading) == 1 && table.Param(gp::TableauColumns) > 0) {
          EXPECT_GE(table.mainGame.Word(word::LayoutRoomY), 6 * card.height / 4) << where;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quillon::testing
