// quillon-deal: prints the dealt table of a deal of a game, its card array or parameters, the
// catalogue's games, or deal numbers drawn from a seed.
#include <iostream>
#include <string>
#include <vector>

#include "tools/deal/deal_tool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quillon::RunDealTool(args, std::cout, std::cerr);
}
