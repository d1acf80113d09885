#include <iostream>
#include <string>
#include <vector>

#include "tools/play/play_tool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quillon::RunPlayTool(args, std::cin, std::cout, std::cerr);
}
