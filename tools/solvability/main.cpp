// quillon-solvability: measures how many deals of each game the solver wins, proves unwinnable
// or leaves open, and records it in the solvability table (data/catalogue/solvability.tsv).
//   quillon-solvability --catalogue GAMES.DAT --out FILE --deals N [--games G,G,...]
//                       [--nodes K] [--ms T] [--threads J]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/text.h"
#include "deal/headless_game.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"
#include "solver/solver.h"
#include "tools/solvability/solvability_table.h"

namespace quillon {
namespace {
constexpr char Usage[] =
    "usage: quillon-solvability --catalogue GAMES.DAT --out FILE --deals N [--games G,G,...] "
    "[--nodes K] [--ms T] [--threads J]\n";
constexpr long long MaxDeals = 1000000;
constexpr long long MaxThreads = 64;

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
                          std::chrono::steady_clock::now() - start)
                          .count();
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

namespace quillon {
namespace {
// The whole text as a number from `low` up, or none.
std::optional<long long> Number(const std::string& text, long long low) {
  long long value = 0;
  if (!ParseInteger(text, value) || value < low) return std::nullopt;
  return value;
}

std::optional<std::vector<int>> GameList(const std::string& text) {
  std::vector<int> games;
  std::istringstream list(text);
  for (std::string g; std::getline(list, g, ',');) {
    const auto number = Number(g, 0);
    if (!number || *number >= FirstNonCatalogueNumber) return std::nullopt;
    games.push_back(static_cast<int>(*number));
  }
  if (games.empty()) return std::nullopt;
  return games;
}

struct Options {
  std::string catalogue;
  std::string out;
  int deals = 0;
  std::optional<std::vector<int>> games;
  SolveBudget budget;
  int threads = 1;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  std::map<std::string, std::string> given;
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc || given.contains(argv[i])) return std::nullopt;
    given[argv[i]] = argv[i + 1];
  }
  Options options;
  for (const auto& [name, value] : given) {
    std::optional<long long> number;
    if (name == "--catalogue") {
      options.catalogue = value;
    } else if (name == "--out") {
      options.out = value;
    } else if (name == "--games") {
      if (!(options.games = GameList(value))) return std::nullopt;
    } else if (!(number = Number(value, 1))) {
      return std::nullopt;
    } else if (name == "--deals") {
      options.deals = static_cast<int>(std::min<long long>(*number, MaxDeals));
    } else if (name == "--nodes") {
      options.budget.nodes = *number;
    } else if (name == "--ms") {
      options.budget.time = std::chrono::milliseconds(*number);
    } else if (name == "--threads") {
      options.threads = static_cast<int>(std::min<long long>(*number, MaxThreads));
    } else {
      return std::nullopt;
    }
  }
  if (options.catalogue.empty() || options.out.empty() || options.deals == 0) return std::nullopt;
  return options;
}
}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  using namespace quillon;
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::cerr << Usage;
    return 2;
  }
  Table table;
  if (const auto error = ReadCatalogue(table, options->catalogue)) {
    std::cerr << "quillon-solvability: " << *error << '\n';
    return 1;
  }
  std::vector<int> games;
  if (options->games) {
    games = *options->games;
  } else {
    for (const std::string& line : table.mainGame.GameCatalogue)
      games.push_back(CatalogueLineNumber(line));
  }
  std::vector<std::string> rows;
  if (const auto error = ReadRows(options->out, rows)) {
    std::cerr << "quillon-solvability: " << *error << '\n';
    return 1;
  }
  for (int game : games) {
    const auto row =
        MeasureGame(options->catalogue, game, options->deals, options->budget, options->threads);
    if (!row) {
      std::cerr << "quillon-solvability: game " << game << " cannot be searched; left out\n";
      continue;
    }
    const std::string key = std::to_string(game) + '\t';
    std::erase_if(rows, [&](const std::string& r) { return r.starts_with(key); });
    rows.push_back(RowText(*row));
    std::cout << RowText(*row) << std::endl;
    if (const auto error = WriteRows(options->out, rows)) {
      std::cerr << "quillon-solvability: " << *error << '\n';
      return 1;
    }
  }
  return 0;
}
