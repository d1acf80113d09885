// FreeCell played to a win through the engine for a fixed deal. The shared solver finds
// single-card moves; the engine then plays them, through its drops.
#include <string>
#include <vector>

#include "catalogue_table.h"
#include "engine/carried_cards.h"
#include "engine/drop_card.h"
#include "engine/game_end.h"
#include "engine/scoring.h"
#include "freecell_solver.h"

namespace quillon::test {
namespace {

constexpr int FreeCellGame = 6;
constexpr long long FreeCellDeal = 197975;

// Plays one move through the engine's drop. A move to a column or a cell is released a few
// pixels off the pile's top card, and the engine finds the pile by overlap; a foundation move
// is offered to each foundation in turn, as the click shortcuts do.
bool Play(CatalogueTable& game, const ModelMove& move) {
  constexpr int ReleaseOffset = 6;
  DropResolver drop(game.engine);
  CarryCards(game.engine, move.card, true);
  bool moved = false;
  if (move.to.group == PileGroup::Foundation) {
    for (int f = 0; f < game.table.Param(gp::Foundations) && !moved; ++f) {
      moved = drop.DropOnPile(move.card, {PileGroup::Foundation, f}, false);
    }
  } else {
    CardRect image = TopCardRect(game.table, {move.to.group, move.to.index});
    image.left += ReleaseOffset, image.right += ReleaseOffset;
    image.top += ReleaseOffset, image.bottom += ReleaseOffset;
    moved = drop.DropCard(move.card, image, {}, false);
  }
  EndCarry(game.engine);
  return moved;
}

TEST(ScriptedWin, FreeCellIsPlayedToAWin) {
  CatalogueTable game;
  ASSERT_TRUE(game.Load(FreeCellGame));
  game.Deal(FreeCellDeal);
  const auto path = SolveFreeCell(game.table);
  ASSERT_TRUE(path.has_value()) << "no win found for deal " << FreeCellDeal;

  RecordingGameResults results;
  game.engine.results = &results;
  for (const ModelMove& move : *path) {
    ASSERT_FALSE(IsGameWon(game.table));
    ASSERT_TRUE(Play(game, move)) << "card " << move.card << " to "
                                  << PileName({move.to.group, move.to.index});
  }
  EXPECT_TRUE(IsGameWon(game.table));
  EXPECT_EQ(StoredScore(game.table), 208);
  EXPECT_TRUE(EndGame(game.engine));
  ASSERT_EQ(results.games.size(), 1u);
  EXPECT_TRUE(results.games[0].won);
  EXPECT_EQ(results.games[0].gameNumber, FreeCellGame);
}

}  // namespace
}  // namespace quillon::test
