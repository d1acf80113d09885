#include <gtest/gtest.h>

#include "core/main_game.h"

namespace quillon {
namespace {

TEST(TMainGame, TopEdgesMoveWithTheScrollLeftEdgesDoNot) {
  TMainGame game;
  game.SetTableauLeft(3, OffTable);
  game.SetTableauTop(3, 120);
  game.SetFoundationTop(0, 10);
  game.SetStockTop(1, 40);
  game.SetReserveTop(11, 300);
  EXPECT_EQ(game.TableauTop(3), 120);  // while the layout computes the offset is 0
  game.SetWord(word::ScrollOffset, 25);
  EXPECT_EQ(game.TableauLeft(3), OffTable);
  EXPECT_EQ(game.TableauTop(3), 95);
  EXPECT_EQ(game.FoundationTop(0), -15);
  EXPECT_EQ(game.StockTop(1), 15);
  EXPECT_EQ(game.ReserveTop(11), 275);
}

TEST(TMainGame, ValuesAreTruncatedTo16Bits) {
  TMainGame game;
  game.SetWord(word::CurrentPass, 65537);
  EXPECT_EQ(game.Word(word::CurrentPass), 1);
  game.SetFoundationLeft(0, 40000);
  EXPECT_EQ(game.FoundationLeft(0), 40000 - 65536);
}

}  // namespace
}  // namespace quillon
