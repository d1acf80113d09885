// "Fit to the window" over the whole catalogue this build compiles and the screens players
// have: every pile inside the window, with the largest cards that do it.
#include "render/card_fit.h"

#include <gtest/gtest.h>

#include "core/text.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"
#include "tests/games/layout/layout_checks.h"

namespace quillon {
namespace {

using testing::LayoutFaults;
using testing::WindowOf;

// Would a card one pixel wider still fit as well (piles inside, and as much room to fan)?
bool WiderFitsAsWell(Table& table, const LayoutArea& area, int width, bool withFanRoom) {
  if (width >= LargestFittedWidth) return false;
  Table trial = table;
  const CardSizeClass card = FittedCard(width + 1);
  ComputeLayout(trial, area, card);
  if (!PilesInside(trial, area, card)) return false;
  if (!withFanRoom) return true;
  const int room = trial.mainGame.Word(word::LayoutRoomY);
  return trial.Param(gp::TableauSpreading) != 1 ||
         room >= card.height + 12 * (card.height * 5 / 24);
}

TEST(CardFitTest, EveryGameShowsAllItsPilesWithTheLargestCardsThatFit) {
  Table table;
  ASSERT_FALSE(ReadCatalogue(table, QUILLON_GAMES_DAT).has_value());
  struct Screen {
    int width;
    int height;
  };
  // A 640 x 480 window, two common screens and a full screen of 2560 x 1440.
  const Screen screens[] = {{640, 480}, {1024, 768}, {1920, 1080}, {2560, 1440}};
  const auto catalogue = table.mainGame.GameCatalogue;
  for (const std::string& line : catalogue) {
    const int number = CatalogueLineNumber(line);
    const std::string name = GameName(table.mainGame, number);
    table.Write(pos::GameNumber, ZeroFilled(number, pos::GameNumber.width));
    ASSERT_FALSE(LoadGameParameters(table, QUILLON_GAMES_DAT).has_value()) << name;
    for (const Screen s : screens) {
      const std::string where =
          name + " at " + std::to_string(s.width) + "x" + std::to_string(s.height);
      const LayoutArea area = WindowOf(s.width, s.height);
      const CardFit fit = FitCardsToArea(table, area);
      ASSERT_TRUE(fit.fits) << where;
      EXPECT_GE(fit.card.width, SmallestFittedWidth) << where;
      // The layout left in the table is the fitted one, and it is sound.
      for (const std::string& fault : LayoutFaults(table, area, fit.card))
        ADD_FAILURE() << where << ": " << fault;
      EXPECT_TRUE(PilesInside(table, area, fit.card)) << where;
      EXPECT_FALSE(WiderFitsAsWell(table, area, fit.card.width, true))
          << where << " width " << fit.card.width;
    }
  }
}

TEST(CardFitTest, LargerWindowsGetLargerCardsAndTheShapeStaysTheStandardOne) {
  Table table;
  ASSERT_FALSE(ReadCatalogue(table, QUILLON_GAMES_DAT).has_value());
  table.Write(pos::GameNumber, ZeroFilled(18, pos::GameNumber.width));  // Spider: ten columns
  ASSERT_FALSE(LoadGameParameters(table, QUILLON_GAMES_DAT).has_value());
  const CardFit small = FitCardsToArea(table, WindowOf(640, 480));
  const CardFit large = FitCardsToArea(table, WindowOf(1920, 1080));
  // All ten columns inside 640 pixels: narrower than the standard card.
  EXPECT_LT(small.card.width, 71);
  EXPECT_GT(large.card.width, 102);
  for (const CardFit& fit : {small, large}) {
    EXPECT_NEAR(fit.card.height * 71.0 / fit.card.width, 96.0, 1.0);
  }
  // The class whose pictures are scaled for the card: the nearest one at least as large.
  EXPECT_EQ(PictureClassFor(59), 'M');
  EXPECT_EQ(PictureClassFor(60), 'B');
  EXPECT_EQ(PictureClassFor(86), 'X');
  EXPECT_EQ(PictureClassFor(200), 'X');
}

TEST(CardFitTest, AnAreaTooNarrowForTheSmallestCardSaysSo) {
  Table table;
  ASSERT_FALSE(ReadCatalogue(table, QUILLON_GAMES_DAT).has_value());
  table.Write(pos::GameNumber, ZeroFilled(18, pos::GameNumber.width));
  ASSERT_FALSE(LoadGameParameters(table, QUILLON_GAMES_DAT).has_value());
  const LayoutArea area = WindowOf(400, 480);
  const CardFit fit = FitCardsToArea(table, area);
  EXPECT_FALSE(fit.fits);
  EXPECT_EQ(fit.card.width, SmallestFittedWidth);
  EXPECT_FALSE(PilesInside(table, area, fit.card));
}

}  // namespace
}  // namespace quillon
