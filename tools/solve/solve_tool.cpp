#include "tools/solve/solve_tool.h"

#include <chrono>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "core/text.h"
#include "deal/deal_number.h"
#include "deal/headless_game.h"
#include "games/game_catalogue.h"
#include "solver/solver.h"
#include "tools/deal/deal_tool.h"
#include "tools/solve/table_position.h"

namespace quillon {

namespace {
constexpr char Usage[] =
    "usage: quillon-solve --catalogue GAMES.DAT --game G --deal N [--nodes K] [--ms T] "
    "[--script FILE]\n"
    "       quillon-solve --catalogue GAMES.DAT --game G --range A B [--nodes K] [--ms T]\n"
    "       quillon-solve --catalogue GAMES.DAT --game G --position FILE [--nodes K] [--ms T]\n";
constexpr long long MaxNodes = std::numeric_limits<long long>::max();
constexpr long long MaxMilliseconds = 24LL * 3600 * 1000;

const std::set<std::string> ValueOptions = {"--catalogue", "--game",   "--deal",    "--nodes",
                                            "--ms",        "--script", "--position"};

struct Options {
  std::map<std::string, std::string> values;
  std::optional<std::pair<std::string, std::string>> range;
  bool Has(const std::string& name) const { return values.contains(name); }
};

std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--range") {
      if (options.range || i + 2 >= args.size()) return std::nullopt;
      options.range = {args[i + 1], args[i + 2]};
      i += 2;
    } else if (ValueOptions.contains(arg) && !options.Has(arg) && i + 1 < args.size()) {
      options.values[arg] = args[++i];
    } else {
      return std::nullopt;
    }
  }
  const int sources = options.Has("--deal") + options.Has("--position") + options.range.has_value();
  if (!options.Has("--catalogue") || !options.Has("--game") || sources != 1) return std::nullopt;
  if (options.Has("--script") && !options.Has("--deal")) return std::nullopt;
  return options;
}

std::optional<long long> ParseNumber(const std::string& text, long long low, long long high) {
  long long value = 0;
  if (text.starts_with('+') || !ParseInteger(text, value) || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::optional<long long> ParseDeal(const std::string& text) {
  if (text.size() > static_cast<std::size_t>(DealNumberLength)) return std::nullopt;
  return ParseNumber(text, 0, MaxNodes);
}

struct Totals {
  long long deals = 0;
  long long won = 0;
  long long noWin = 0;
  long long unknown = 0;
  long long nodes = 0;
  long long milliseconds = 0;
};

class SolveRun {
 public:
  SolveRun(HeadlessGame& game, const SolveBudget& budget, std::ostream& out)
      : game_(game), budget_(budget), out_(out) {}

  // Solves the table as it lies and prints its line under the label.
  SolveResult SolveTable(const std::string& label) {
    const auto start = std::chrono::steady_clock::now();
    SolveResult result = Solve(game_.table, budget_);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    out_ << label << ' ' << AnswerName(result.answer) << ' ' << result.nodes << ' ' << ms << '\n';
    ++totals_.deals;
    totals_.won += result.answer == SolveAnswer::Won;
    totals_.noWin += result.answer == SolveAnswer::NoWin;
    totals_.unknown += result.answer == SolveAnswer::Unknown;
    totals_.nodes += result.nodes;
    totals_.milliseconds += ms;
    return result;
  }

  SolveResult SolveDeal(long long deal) {
    game_.Deal(deal);
    return SolveTable(std::to_string(deal));
  }

  void PrintTotals() const {
    out_ << "# deals " << totals_.deals << " won " << totals_.won << " no-win " << totals_.noWin
         << " unknown " << totals_.unknown << " nodes " << totals_.nodes << " milliseconds "
         << totals_.milliseconds << '\n';
  }

 private:
  HeadlessGame& game_;
  SolveBudget budget_;
  std::ostream& out_;
  Totals totals_;
};

int WriteScript(const std::string& path, int game, long long deal, const SolveResult& result,
                std::ostream& err) {
  if (result.answer != SolveAnswer::Won) {
    err << "quillon-solve: no winning line found; " << path << " is not written\n";
    return ExitOk;
  }
  std::ofstream file(path);
  file << "# game " << game << " deal " << deal << ": a winning line found by quillon-solve\n";
  for (const SolverMove& move : result.moves) {
    for (const std::string& line : ScriptLines(move)) file << line << '\n';
  }
  file << "dump\n";
  if (!file.flush()) {
    err << "quillon-solve: cannot write the script " << path << '\n';
    return ExitFailure;
  }
  return ExitOk;
}

std::optional<SolveBudget> ReadBudget(const Options& options) {
  SolveBudget budget;
  if (options.Has("--nodes")) {
    const auto nodes = ParseNumber(options.values.at("--nodes"), 1, MaxNodes);
    if (!nodes) return std::nullopt;
    budget.nodes = *nodes;
  }
  if (options.Has("--ms")) {
    const auto ms = ParseNumber(options.values.at("--ms"), 1, MaxMilliseconds);
    if (!ms) return std::nullopt;
    budget.time = std::chrono::milliseconds(*ms);
  }
  return budget;
}

int UsageError(std::ostream& err) {
  err << Usage;
  return ExitUsage;
}

int SolvePosition(HeadlessGame& game, SolveRun& run, const std::string& path, std::ostream& err) {
  std::ifstream file(path);
  if (!file) {
    err << "quillon-solve: cannot read the position " << path << '\n';
    return ExitFailure;
  }
  game.Deal(0);
  if (const auto error = ReadTablePosition(game.table, file)) {
    err << "quillon-solve: " << path << ": " << *error << '\n';
    return ExitFailure;
  }
  run.SolveTable("position");
  return ExitOk;
}
}  // namespace

int RunSolveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<Options> options = ParseOptions(args);
  if (!options) return UsageError(err);
  const auto game = ParseNumber(options->values.at("--game"), 0, FirstNonCatalogueNumber - 1);
  const std::optional<SolveBudget> budget = ReadBudget(*options);
  if (!game || !budget) return UsageError(err);
  std::optional<long long> deal, first, last;
  if (options->Has("--deal") && !(deal = ParseDeal(options->values.at("--deal")))) {
    return UsageError(err);
  }
  if (options->range) {
    first = ParseDeal(options->range->first);
    last = ParseDeal(options->range->second);
    if (!first || !last || *first > *last) return UsageError(err);
  }
  const auto session = std::make_unique<HeadlessGame>();
  const int number = static_cast<int>(*game);
  if (const auto error = session->Load(options->values.at("--catalogue"), number)) {
    err << "quillon-solve: " << *error << '\n';
    return ExitFailure;
  }
  if (const auto why = WhyNotSearchable(session->table)) {
    err << "quillon-solve: game " << number << ": " << *why << '\n';
    return ExitFailure;
  }
  SolveRun run(*session, *budget, out);
  if (options->Has("--position")) {
    return SolvePosition(*session, run, options->values.at("--position"), err);
  }
  if (deal) {
    const SolveResult result = run.SolveDeal(*deal);
    if (!options->Has("--script")) return ExitOk;
    return WriteScript(options->values.at("--script"), number, *deal, result, err);
  }
  for (long long d = *first; d <= *last; ++d) run.SolveDeal(d);
  run.PrintTotals();
  return ExitOk;
}

}  // namespace quillon
