#pragma once
// Everything one table holds: cards, piles, geometry, switches, settings and the game's parameters.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/card_table.h"
#include "core/game_params.h"
#include "core/main_game.h"
#include "core/parameter_block.h"
#include "core/parameter_positions.h"
#include "core/pile_lists.h"
#include "core/state_flags.h"

namespace quillon {

struct Table {
  CardTable cardTable;
  PileLists piles;
  TMainGame mainGame;
  StateFlags stateFlags;
  StateTicks stateTicks{};
  ParameterBlock parameterBlock;
  GameParams gameParams{};
  GameParams gameParamsBackup{};
  // State of the program's random generator (deal numbers and other random choices).
  std::uint32_t randomState = 0;

  int Param(int number) const { return gameParams.at(number); }
  void SetParam(int number, int value) { gameParams.at(number) = static_cast<std::int16_t>(value); }
  std::string Read(Field field) const {
    return parameterBlock.ReadParameter(field.position, field.width);
  }
  void Write(Field field, std::string_view text) {
    parameterBlock.WriteParameter(field.position, field.width, text);
  }
};

}  // namespace quillon
