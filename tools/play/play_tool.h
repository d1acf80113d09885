#pragma once
// The scriptable player: one game of the catalogue on a 1024 x 768 table at the standard card
// size, played by commands that become the presses, motions and releases a player would make.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table.h"
#include "deal/headless_game.h"
#include "engine/engine.h"
#include "engine/pointer_input.h"

namespace quillon {

class PlaySession : public HeadlessGame {
 public:
  // Reads the catalogue, loads the game, lays the table out and deals the number. The error
  // text when that fails.
  std::optional<std::string> Start(const std::string& catalogue, int game, long long deal);

  // Runs one line of a script ("drag Fila01 0 Fila02", "dump" ...); blank lines and lines
  // beginning with '#' do nothing. The error text when the line is not a valid command.
  std::optional<std::string> Run(std::string_view line, std::ostream& out);

  // What `dump` prints: the piles, then the score, the pass count and whether the game is won.
  std::string Dump() const;

  // A point of the card at `depth` (0 = top card) of the pile that the pointer hits there;
  // the pile's base place when the pile is empty.
  PilePoint CardPoint(PileRef pile, int depth) const;

  PointerInput input{engine};
};

// Runs quillon-play with the arguments after the program name; the script comes from
// --script FILE or else from `in`.
int RunPlayTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace quillon
