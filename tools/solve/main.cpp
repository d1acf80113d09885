// quillon-solve: solves deals of a game of the catalogue, or a table given pile by pile.
#include <iostream>
#include <string>
#include <vector>

#include "tools/solve/solve_tool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quillon::RunSolveTool(args, std::cout, std::cerr);
}
