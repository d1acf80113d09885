#pragma once
// The deal dumper's work, apart from main(), so that tests can run it with their own streams.
#include <ostream>
#include <string>
#include <vector>

#include "core/table.h"

namespace quillon {

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1;  // the catalogue cannot be read or has no such game
inline constexpr int ExitUsage = 2;    // the command line is wrong

// Runs quillon-deal with the arguments after the program name.
int RunDealTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// One line per non-empty pile, in the order stock group, foundations, tableau, reserves:
// name, pile string and one face digit per card (1 up, 0 down, "-" for a free slot).
std::string DumpPiles(const Table& table);

}  // namespace quillon
