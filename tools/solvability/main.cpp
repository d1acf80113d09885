// quillon-solvability: measures how many deals of each game the solver wins, proves unwinnable
// or leaves open, and records it in the solvability table (data/catalogue/solvability.tsv).
//   quillon-solvability --catalogue GAMES.DAT --out FILE --deals N [--games G,G,...]
//                       [--nodes K] [--ms T] [--threads J]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "deal/headless_game.h"
#include "games/game_catalogue.h"
#include "games/catalogue_reader.h"
#include "solver/solver.h"
#include "tools/solvability/solvability_table.h"

namespace quillon {
namespace {
constexpr char Usage[] =
    "usage: quillon-solvability --catalogue GAMES.DAT --out FILE --deals N [--games G,G,...] "
    "[--nodes K] [--ms T] [--threads J]\n";

struct DealResult {
  SolveAnswer answer = SolveAnswer::Unknown;
  long long nodes = 0;
  long long ms = 0;
};

long long Median(std::vector<long long> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Solves deals 1..deals of the game on `threads` threads; none when the game cannot be
// searched.
std::optional<SolvabilityRow> MeasureGame(const std::string& catalogue, int game, int deals,
                                          const SolveBudget& budget, int threads) {
  std::vector<DealResult> results(static_cast<std::size_t>(deals));
  std::atomic<int> next{1};
  auto probe = std::make_unique<HeadlessGame>();
  if (probe->Load(catalogue, game) || WhyNotSearchable(probe->table)) return std::nullopt;
  const std::string name = GameName(probe->table.mainGame, game);
  const auto work = [&] {
    auto session = std::make_unique<HeadlessGame>();
    if (session->Load(catalogue, game)) return;
    for (int deal = next++; deal <= deals; deal = next++) {
      session->Deal(deal);
      const auto start = std::chrono::steady_clock::now();
      const SolveResult r = Solve(session->table, budget);
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now() - start).count();
      results[static_cast<std::size_t>(deal - 1)] = {r.answer, r.nodes, ms};
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(threads, 1); ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  SolvabilityRow row;
  row.game = game;
  row.name = name;
  row.deals = deals;
  row.nodeBudget = budget.nodes;
  row.msBudget = budget.time.count();
  std::vector<long long> nodes, ms;
  for (const DealResult& r : results) {
    row.won += r.answer == SolveAnswer::Won;
    row.noWin += r.answer == SolveAnswer::NoWin;
    row.unknown += r.answer == SolveAnswer::Unknown;
    if (r.answer == SolveAnswer::Won) {
      nodes.push_back(r.nodes);
      ms.push_back(r.ms);
    }
  }
  row.medianNodesToWin = Median(nodes);
  row.medianMsToWin = Median(ms);
  return row;
}
}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  using namespace quillon;
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  if (argc % 2 == 0 || !options.contains("--catalogue") || !options.contains("--out") ||
      !options.contains("--deals")) {
    std::cerr << Usage;
    return 2;
  }
  Table table;
  if (const auto error = ReadCatalogue(table, options["--catalogue"])) {
    std::cerr << "quillon-solvability: " << *error << '\n';
    return 1;
  }
  std::vector<int> games;
  if (options.contains("--games")) {
    std::istringstream list(options["--games"]);
    for (std::string g; std::getline(list, g, ',');) games.push_back(std::stoi(g));
  } else {
    for (const std::string& line : table.mainGame.GameCatalogue) games.push_back(CatalogueLineNumber(line));
  }
  SolveBudget budget;
  if (options.contains("--nodes")) budget.nodes = std::stoll(options["--nodes"]);
  if (options.contains("--ms")) budget.time = std::chrono::milliseconds(std::stoll(options["--ms"]));
  const int threads = options.contains("--threads") ? std::stoi(options["--threads"]) : 1;
  const int deals = std::stoi(options["--deals"]);
  std::vector<std::string> rows;
  if (const auto error = ReadRows(options["--out"], rows)) {
    std::cerr << "quillon-solvability: " << *error << '\n';
    return 1;
  }
  for (int game : games) {
    const auto row = MeasureGame(options["--catalogue"], game, deals, budget, threads);
    if (!row) {
      std::cerr << "quillon-solvability: game " << game << " cannot be searched; left out\n";
      continue;
    }
    std::erase_if(rows, [&](const std::string& r) { return r.substr(0, r.find('\t')) == std::to_string(game); });
    rows.push_back(RowText(*row));
    std::cout << RowText(*row) << std::endl;
    if (const auto error = WriteRows(options["--out"], rows)) {
      std::cerr << "quillon-solvability: " << *error << '\n';
      return 1;
    }
  }
  return 0;
}
