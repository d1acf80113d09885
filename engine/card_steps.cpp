#include "engine/card_steps.h"

namespace quillon {

namespace {
constexpr int LayoutExtraSpacing = 6;
constexpr int SpreadConstant = 3;
}  // namespace

void WriteCardSteps(Table& table, int cardWidth, int cardHeight) {
  TMainGame& game = table.mainGame;
  // A face-up card shows its corner index (about a fifth of the card); a face-down card only
  // its edge.
  game.SetWord(word::FaceUpStepY, cardHeight * 5 / 24);
  game.SetWord(word::FaceUpStepX, cardWidth / 4);
  game.SetWord(word::FaceDownStepY, cardHeight / 16 + 1);
  game.SetWord(word::FaceDownStepX, cardWidth / 12 + 1);
  game.SetWord(word::LayoutExtraSpacing, LayoutExtraSpacing);
  game.SetWord(word::SpreadConstantA, SpreadConstant);
  game.SetWord(word::SpreadConstantB, SpreadConstant);
}

}  // namespace quillon
