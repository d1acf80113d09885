#pragma once
// The plain list of the catalogue's games offered by "&Open a game...".
#include <optional>
#include <string>

#include "core/main_game.h"

class QWidget;

namespace quillon {

struct ChosenGame {
  int number = 0;
  std::string name;
};

// Shows the games of the catalogue with the current one selected; nothing when cancelled.
std::optional<ChosenGame> ChooseGameFromList(QWidget* parent, const TMainGame& game, int currentGame);

}  // namespace quillon
