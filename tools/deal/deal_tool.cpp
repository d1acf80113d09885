#include "tools/deal/deal_tool.h"

#include <charconv>
#include <map>
#include <optional>
#include <set>

#include "core/text.h"
#include "deal/card_array.h"
#include "deal/deal_number.h"
#include "deal/headless_game.h"
#include "deal/new_deal.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"

namespace quillon {

namespace {
constexpr char Usage[] =
    "usage: quillon-deal --catalogue GAMES.DAT --game G --deal NNNNNNNNNNNNN [--array | --params]\n"
    "       quillon-deal --catalogue GAMES.DAT --list\n"
    "       quillon-deal --seed S --draw K\n";
constexpr int MaxDraws = 1000000;
constexpr char FreeSlotFlag = '-';

const std::set<std::string> ValueOptions = {"--catalogue", "--game", "--deal", "--seed", "--draw"};
const std::set<std::string> FlagOptions = {"--array", "--params", "--list"};

struct Options {
  std::map<std::string, std::string> values;
  std::set<std::string> flags;
  bool Has(const std::string& name) const { return values.contains(name) || flags.contains(name); }
};

std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options.Has(arg)) return std::nullopt;
    if (FlagOptions.contains(arg)) {
      options.flags.insert(arg);
    } else if (ValueOptions.contains(arg) && i + 1 < args.size()) {
      options.values[arg] = args[++i];
    } else {
      return std::nullopt;
    }
  }
  return options;
}

template <typename Number>
std::optional<Number> ParseNumber(const std::string& text, Number low, Number high) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

bool IsDealNumber(const std::string& text) {
  return !text.empty() && text.size() <= static_cast<std::size_t>(DealNumberLength) &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

int UsageError(std::ostream& err) {
  err << Usage;
  return ExitUsage;
}

int DrawNumbers(const Options& options, std::ostream& out, std::ostream& err) {
  const auto seed = ParseNumber<std::uint32_t>(options.values.at("--seed"), 0, UINT32_MAX);
  const auto draws = ParseNumber<int>(options.values.at("--draw"), 0, MaxDraws);
  if (!seed || !draws) return UsageError(err);
  Table table;
  table.randomState = *seed;
  HeadlessTableView view;
  Engine engine{table, view};
  for (int i = 0; i < *draws; ++i) out << DrawDealNumber(engine) << '\n';
  return ExitOk;
}

int ListGames(const Table& table, std::ostream& out) {
  for (const std::string& line : table.mainGame.GameCatalogue) {
    const int number = CatalogueLineNumber(line);
    out << number << '\t' << GameName(table.mainGame, number) << '\n';
  }
  return ExitOk;
}

void PrintParameters(const Table& table, std::ostream& out) {
  for (int number = 0; number < GameParamCount; ++number) {
    if (table.Param(number) != 0) out << number << '=' << table.Param(number) << '\n';
  }
}

void PrintMessages(const HeadlessTableView& view, std::ostream& err) {
  for (const std::string& message : view.messages) err << message << '\n';
}

int DumpGame(Table& table, const std::string& catalogue, const Options& options, std::ostream& out,
             std::ostream& err) {
  const auto game = ParseNumber<int>(options.values.at("--game"), 0, FirstNonCatalogueNumber - 1);
  if (!game || !IsDealNumber(options.values.at("--deal"))) return UsageError(err);
  if (options.flags.contains("--array") && options.flags.contains("--params"))
    return UsageError(err);
  if (const auto error = LoadCatalogueGame(table, catalogue, *game)) {
    err << "quillon-deal: " << *error << '\n';
    return ExitFailure;
  }
  table.Write(pos::DealNumber, options.values.at("--deal"));
  HeadlessTableView view;
  Engine engine{table, view};
  if (options.flags.contains("--params")) {
    PrintParameters(table, out);
  } else if (options.flags.contains("--array")) {
    out << CardArrayText(BuildCardArray(table, view)) << '\n';
  } else {
    PrepareNewDeal(engine, DealChoice::SameNumber);
    out << DumpPiles(table);
  }
  PrintMessages(view, err);
  return ExitOk;
}

std::string FaceFlags(const Table& table, const PileString& pile) {
  std::string flags;
  for (int i = 0; i < CardCount(pile); ++i) {
    const CardCode card = CardAt(pile, i);
    flags += card == EmptySlot ? FreeSlotFlag : (table.cardTable.IsFaceUp(card) ? '1' : '0');
  }
  return flags;
}
}  // namespace

std::string DumpPiles(const Table& table) {
  std::string text;
  for (PileGroup group :
       {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
    const PileList& list = table.piles.List(group);
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      const PileString& pile = list[static_cast<std::size_t>(i)];
      if (pile.empty()) continue;
      text += PileName(PileRef{group, i}) + ' ' + pile + ' ' + FaceFlags(table, pile) + '\n';
    }
  }
  return text;
}

int RunDealTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto options = ParseOptions(args);
  if (!options) return UsageError(err);
  const bool drawing = options->Has("--seed") || options->Has("--draw");
  if (drawing) {
    if (options->values.size() != 2 || !options->flags.empty() || !options->Has("--seed") ||
        !options->Has("--draw")) {
      return UsageError(err);
    }
    return DrawNumbers(*options, out, err);
  }
  if (!options->Has("--catalogue")) return UsageError(err);
  const bool listing = options->Has("--list");
  const bool dealing = options->Has("--game") && options->Has("--deal");
  if (listing == dealing || (listing && options->values.size() != 1)) return UsageError(err);
  if (dealing && options->values.size() != 3) return UsageError(err);
  const std::string& catalogue = options->values.at("--catalogue");
  Table table;
  if (const auto error = ReadCatalogue(table, catalogue)) {
    err << "quillon-deal: " << *error << '\n';
    return ExitFailure;
  }
  if (listing) return ListGames(table, out);
  return DumpGame(table, catalogue, *options, out, err);
}

}  // namespace quillon
