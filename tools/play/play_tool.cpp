#include "tools/play/play_tool.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "core/text.h"
#include "deal/deal_number.h"
#include "engine/history_commands.h"
#include "engine/scoring.h"
#include "games/game_catalogue.h"
#include "solver/player_gestures.h"
#include "tools/deal/deal_tool.h"

namespace quillon {

namespace {
constexpr char Usage[] =
    "usage: quillon-play --catalogue GAMES.DAT --game G --deal N [--script FILE]\n";

std::optional<long long> ParseNumber(std::string_view text, long long low, long long high) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low ||
      value > high) {
    return std::nullopt;
  }
  return value;
}

int GroupSize(const Table& table, PileGroup group) {
  switch (group) {
    case PileGroup::Stock: return StockPileCount;
    case PileGroup::Foundation: return table.Param(gp::Foundations);
    case PileGroup::Tableau: return table.Param(gp::TableauColumns);
    case PileGroup::Reserve: return table.Param(gp::Reserves);
  }
  return 0;
}

std::vector<std::string> Words(std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::vector<std::string> words;
  for (std::string w; stream >> w;) words.push_back(w);
  return words;
}

}  // namespace

std::optional<std::string> PlaySession::Start(const std::string& catalogue, int game,
                                              long long deal) {
  if (auto error = Load(catalogue, game)) return error;
  Deal(deal);
  return std::nullopt;
}

PilePoint PlaySession::CardPoint(PileRef pile, int depth) const {
  return GesturePoint(table, pile, depth);
}

std::string PlaySession::Dump() const {
  std::ostringstream text;
  text << DumpPiles(table) << "score=" << StoredScore(table) << '\n'
       << "pass=" << table.mainGame.Word(word::CurrentPass) << '\n'
       << "won=" << (IsGameWon(table) ? 1 : 0) << '\n';
  return text.str();
}

namespace {
struct Target {
  PileRef pile;
  int depth = 0;
};

// A pile of this game and, when asked for, a card of it.
std::optional<std::string> ReadPile(const PlaySession& s, const std::string& name, PileRef& pile) {
  const std::optional<PileRef> parsed = ParsePileName(name);
  if (!parsed || parsed->index >= GroupSize(s.table, parsed->group)) {
    return "no pile " + name + " in this game";
  }
  pile = *parsed;
  return std::nullopt;
}

std::optional<std::string> ReadDepth(const PlaySession& s, PileRef pile, const std::string& text,
                                     bool cardNeeded, int& depth) {
  const int count = CardCount(s.table.piles.Pile(pile));
  const auto value = ParseNumber(text, 0, MaxTableauColumns * CardCodeCount);
  if (!value) return "bad depth " + text;
  depth = static_cast<int>(*value);
  const bool onEmptyPlace = count == 0 && depth == 0 && !cardNeeded;
  if (depth >= count && !onEmptyPlace) {
    return "no card at depth " + text + " of " + PileName(pile);
  }
  return std::nullopt;
}
}  // namespace

std::optional<std::string> PlaySession::Run(std::string_view line, std::ostream& out) {
  const std::vector<std::string> w = Words(line);
  if (w.empty() || w[0].starts_with('#')) return std::nullopt;
  const std::string& verb = w[0];
  const auto arity = [&](std::size_t low, std::size_t high) {
    return w.size() >= low && w.size() <= high;
  };
  const auto click = [&](PointerButton button, bool twice) -> std::optional<std::string> {
    if (!arity(2, 3)) return "usage: " + verb + " PILE [DEPTH]";
    PileRef pile{};
    int depth = 0;
    if (auto e = ReadPile(*this, w[1], pile)) return e;
    if (auto e = ReadDepth(*this, pile, w.size() == 3 ? w[2] : "0", false, depth)) return e;
    ClickPile(input, table, pile, depth, button, twice);
    return std::nullopt;
  };
  const auto plain = [&](auto action) -> std::optional<std::string> {
    if (!arity(1, 1)) return verb + " takes no arguments";
    action();
    return std::nullopt;
  };
  if (verb == "click") return click(PointerButton::Left, false);
  if (verb == "dblclick") return click(PointerButton::Left, true);
  if (verb == "rclick") return click(PointerButton::Right, false);
  if (verb == "drag") {
    if (!arity(4, 4)) return std::string("usage: drag PILE DEPTH PILE");
    PileRef from{};
    PileRef to{};
    int depth = 0;
    if (auto e = ReadPile(*this, w[1], from)) return e;
    if (auto e = ReadDepth(*this, from, w[2], true, depth)) return e;
    if (auto e = ReadPile(*this, w[3], to)) return e;
    DragCard(input, table, from, depth, to);
    return std::nullopt;
  }
  if (verb == "stock") {
    return plain([&] { ClickStock(input, table); });
  }
  if (verb == "undo") return plain([&] { Undo(engine); });
  if (verb == "redo") return plain([&] { Redo(engine); });
  if (verb == "bookmark") return plain([&] { InsertBookmark(engine); });
  if (verb == "gotobookmark") return plain([&] { GoToBookmark(engine); });
  if (verb == "dump") return plain([&] { out << Dump(); });
  if (verb == "autoplay") {
    if (!arity(2, 2) || (w[1] != "on" && w[1] != "off"))
      return std::string("usage: autoplay on|off");
    engine.autoplayActive = w[1] == "on";
    return std::nullopt;
  }
  return "unknown command " + verb;
}

namespace {
struct Options {
  std::string catalogue;
  std::string game;
  std::string deal;
  std::optional<std::string> script;
};

std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
  Options options;
  std::array<bool, 4> seen{};
  for (std::size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return std::nullopt;
    const std::string& name = args[i];
    const std::string& value = args[i + 1];
    std::size_t slot = 0;
    if (name == "--catalogue") {
      options.catalogue = value;
    } else if (name == "--game") {
      options.game = value, slot = 1;
    } else if (name == "--deal") {
      options.deal = value, slot = 2;
    } else if (name == "--script") {
      options.script = value, slot = 3;
    } else {
      return std::nullopt;
    }
    if (seen[slot]) return std::nullopt;
    seen[slot] = true;
  }
  if (!seen[0] || !seen[1] || !seen[2]) return std::nullopt;
  return options;
}

// No command comes near this length; a longer line is no script (a device, a binary file).
constexpr std::size_t MaxLineLength = 4096;

// The next line of at most MaxLineLength characters; false at the end of the script. A longer
// line is returned cut to MaxLineLength + 1 characters.
bool ReadScriptLine(std::istream& script, std::string& line) {
  line.clear();
  for (int c = script.get(); c != std::char_traits<char>::eof(); c = script.get()) {
    if (c == '\n') return true;
    line += static_cast<char>(c);
    if (line.size() > MaxLineLength) return true;
  }
  return !line.empty();
}

int PlayScript(PlaySession& session, std::istream& script, std::ostream& out, std::ostream& err) {
  std::string line;
  for (int number = 1; ReadScriptLine(script, line); ++number) {
    if (line.size() > MaxLineLength) {
      err << "quillon-play: line " << number << ": longer than " << MaxLineLength
          << " characters\n";
      return ExitUsage;
    }
    const std::size_t shown = session.view.messages.size();
    const std::optional<std::string> error = session.Run(line, out);
    for (std::size_t i = shown; i < session.view.messages.size(); ++i) {
      err << session.view.messages[i] << '\n';
    }
    if (error) {
      err << "quillon-play: line " << number << ": " << *error << '\n';
      return ExitUsage;
    }
  }
  return ExitOk;
}
}  // namespace

int RunPlayTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
  const std::optional<Options> options = ParseOptions(args);
  const auto game =
      options ? ParseNumber(options->game, 0, FirstNonCatalogueNumber - 1) : std::nullopt;
  const bool dealOk = options && options->deal.size() <= static_cast<std::size_t>(DealNumberLength);
  const auto deal =
      dealOk ? ParseNumber(options->deal, 0, std::numeric_limits<long long>::max()) : std::nullopt;
  if (!game || !deal) {
    err << Usage;
    return ExitUsage;
  }
  std::ifstream file;
  if (options->script) {
    std::error_code error;
    // Only a file is a script: a device or a pipe could give lines for ever.
    if (std::filesystem::is_regular_file(*options->script, error)) file.open(*options->script);
    if (!file.is_open()) {
      err << "quillon-play: cannot read the script " << *options->script << '\n';
      return ExitFailure;
    }
  }
  const auto session = std::make_unique<PlaySession>();
  if (const auto error = session->Start(options->catalogue, static_cast<int>(*game), *deal)) {
    err << "quillon-play: " << *error << '\n';
    return ExitFailure;
  }
  return PlayScript(*session, options->script ? file : in, out, err);
}

}  // namespace quillon
