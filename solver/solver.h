#pragma once
// The solver: plays a deal through the engine's own rules, seeing every card, face down or
// not, until it finds a won game, has tried every position the deal can reach, or spends its
// budget.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/table.h"
#include "solver/solver_move.h"

namespace quillon {

enum class SolveAnswer {
  Won,      // a winning line was found
  NoWin,    // every position the deal can reach was tried; none is won
  Unknown,  // the budget ran out first
};

// "won", "no-win", "unknown".
const char* AnswerName(SolveAnswer answer);

struct SolveBudget {
  long long nodes = 1000000;          // positions played at most
  std::chrono::milliseconds time{0};  // 0: no time limit
};

struct SolveResult {
  SolveAnswer answer = SolveAnswer::Unknown;
  std::vector<SolverMove> moves;  // the winning line, for Won
  long long nodes = 0;            // positions played
};

// Why the game on the table cannot be searched (a special kind, a game played by selecting
// cards or by single clicks); none when it can.
std::optional<std::string> WhyNotSearchable(const Table& table);

// Searches the dealt table (a game in progress, as HeadlessGame deals it). The game must be
// searchable.
SolveResult Solve(const Table& dealt, const SolveBudget& budget);

}  // namespace quillon
