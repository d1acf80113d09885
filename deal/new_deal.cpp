#include "deal/new_deal.h"

#include "deal/deal_game.h"
#include "deal/deal_number.h"
#include "games/catalogue_reader.h"

namespace quillon {

namespace {
// Private words of pointer input, the stock and the special families, all cleared.
constexpr int PrivateWords[] = {35, 46, 49, 50, 61, 62};

void ClearWords(TMainGame& game) {
  for (int w : {word::DealDrawn, word::StockPressed, word::MoveCount, word::DealNumberDrawn,
                word::DealValue0, word::DealInProgress}) {
    game.SetWord(w, 0);
  }
  for (int w : PrivateWords) game.SetWord(w, 0);
}
constexpr int FirstMoveNotDone = -1;
constexpr int FirstPass = 1;

void ResetGameState(Table& table) {
  ClearWords(table.mainGame);
  table.mainGame.SetWord(word::FirstMoveDone, FirstMoveNotDone);
  table.stateFlags.Set(GameInProgress, 0);
  table.Write(pos::StateField138, "0");
  table.Write(pos::StateField139, "0");
}
}  // namespace

void PrepareNewDeal(Engine& engine, DealChoice choice) {
  Table& table = engine.table;
  ResetGameState(table);
  table.piles.Clear();
  engine.history.Clear();
  table.stateTicks[0] = 0;  // the stock-click counter of the games that count their clicks
  // A game is loaded once it has a card count; a deal starts from its parameters as loaded.
  if (table.Param(gp::Cards) != 0) RestoreGameParamsBackup(table);
  table.stateFlags.Set(ClockRunning, 0);
  table.mainGame.SetWord(word::CurrentPass, FirstPass);
  table.Write(pos::Score, "0");
  if (choice == DealChoice::NewRandomDeal) {
    table.mainGame.SetWord(word::DealNumberDrawn, 1);
    DrawDealNumber(engine);
  }
  DealGame(engine);
  table.stateFlags.Set(GameInProgress, 1);
  table.stateFlags.Set(EndCheckPending, 0);
}

}  // namespace quillon
