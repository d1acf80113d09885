#include "tools/solvability/solvability_table.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace quillon {

namespace {
int RowGame(const std::string& row) { return std::stoi(row.substr(0, row.find('\t'))); }

std::string Share(int part, int whole) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(3)
       << (whole > 0 ? static_cast<double>(part) / whole : 0.0);
  return text.str();
}
}  // namespace

std::string RowText(const SolvabilityRow& row) {
  std::ostringstream text;
  text << row.game << '\t' << row.name << '\t' << row.deals << '\t' << row.won << '\t' << row.noWin
       << '\t' << row.unknown << '\t' << Share(row.won, row.deals) << '\t'
       << Share(row.unknown, row.deals) << '\t' << row.medianNodesToWin << '\t' << row.medianMsToWin
       << '\t' << row.nodeBudget << '\t' << row.msBudget;
  return text.str();
}

std::optional<std::string> ReadRows(const std::string& path, std::vector<std::string>& rows) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (number == 1 && line == SolvabilityHeader) continue;
    if (line.empty() || line.find_first_not_of("0123456789") == 0) {
      return path + ":" + std::to_string(number) + ": not a row of the solvability table";
    }
    rows.push_back(line);
  }
  return std::nullopt;
}

std::optional<std::string> WriteRows(const std::string& path, std::vector<std::string> rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) {
    return RowGame(a) < RowGame(b);
  });
  const std::string temporary = path + ".tmp";
  {
    std::ofstream file(temporary);
    file << SolvabilityHeader << '\n';
    for (const std::string& row : rows) file << row << '\n';
    if (!file.flush()) return "cannot write " + temporary;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) return "cannot replace " + path;
  return std::nullopt;
}

}  // namespace quillon
