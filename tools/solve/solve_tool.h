#pragma once
// The solving tool's work, apart from main(), so that tests can run it with their own streams.
#include <ostream>
#include <string>
#include <vector>

namespace quillon {

// Runs quillon-solve with the arguments after the program name.
int RunSolveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quillon
