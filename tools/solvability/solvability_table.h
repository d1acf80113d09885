#pragma once
// The rows of data/catalogue/solvability.tsv: one game's measured deals, and the file read and
// written with rows replaced game by game.
#include <optional>
#include <string>
#include <vector>

namespace quillon {

struct SolvabilityRow {
  int game = 0;
  std::string name;
  int deals = 0;  // deals 1..deals were solved
  int won = 0;
  int noWin = 0;
  int unknown = 0;
  long long medianNodesToWin = 0;
  long long medianMsToWin = 0;
  long long nodeBudget = 0;
  long long msBudget = 0;  // 0: none
};

inline constexpr char SolvabilityHeader[] =
    "game\tname\tdeals\twon\tno_win\tunknown\twin_rate\tunknown_share\tmedian_nodes_to_win\t"
    "median_ms_to_win\tnode_budget\tms_budget";

std::string RowText(const SolvabilityRow& row);

// The rows of the file (none when it does not exist); the error text for a malformed line.
std::optional<std::string> ReadRows(const std::string& path, std::vector<std::string>& rows);
// Writes the header and the rows, ordered by game number, through a temporary file.
std::optional<std::string> WriteRows(const std::string& path, std::vector<std::string> rows);

}  // namespace quillon
