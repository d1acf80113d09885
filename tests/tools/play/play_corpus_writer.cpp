// Writes the scripts of the recorded play corpus (tests/tools/play/recorded): for every game of the
// catalogue two scripts of random but plausible commands, and scripts that win a deal where
// the tests' own players win one. Every command is played on a live table while the script is
// written, so that drags start at face-up cards and mostly aim where a card could go. The seed
// is fixed: the same tree writes the same scripts.
//
//   quillon_play_corpus_writer DIR     writes DIR/*.play (rewrite.sh records their output)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue_table.h"
#include "engine/pile_geometry.h"
#include "freecell_commands.h"
#include "games/game_catalogue.h"
#include "plain_player.h"
#include "play_session.h"

namespace quillon::test {
namespace {

constexpr unsigned Seed = 20261218;
constexpr int RandomScriptsPerGame = 2;
constexpr int CommandsPerRandomScript = 300;
// A dump follows every DumpEvery commands or so (give or take DumpJitter).
constexpr int DumpEvery = 10;
constexpr int DumpJitter = 2;
constexpr long long LowestRandomDeal = 1;
constexpr long long HighestRandomDeal = 999999;

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << "quillon_play_corpus_writer: " << what << '\n';
  std::exit(1);
}

// Deterministic on every standard library: the engine's draws are taken modulo the range.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(engine_() % static_cast<unsigned>(n)); }
  long long Between(long long low, long long high) {
    return low +
           static_cast<long long>(engine_() % static_cast<unsigned long long>(high - low + 1));
  }
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }

 private:
  std::mt19937 engine_;
};

// One script being written: each command is played at once, and a dump is put in every ten
// commands or so and at the end.
class Script {
 public:
  Script(int game, long long deal, Dice& dice) : game_(game), deal_(deal), dice_(dice) {
    const auto error = session_.Start(QUILLON_GAMES_DAT, game, deal);
    if (error) Fail(*error);
    NextDumpAfter();
  }
  PlaySession& Session() { return session_; }
  int Game() const { return game_; }

  void Command(const std::string& line) {
    const std::string before = session_.Dump();
    std::ostringstream ignored;
    if (const auto error = session_.Run(line, ignored)) Fail(Where() + line + ": " + *error);
    changes_ += session_.Dump() != before ? 1 : 0;
    ++commands_;
    lines_.push_back(line);
    if (++sinceDump_ >= dumpAfter_) Dump();
  }
  int Commands() const { return commands_; }

  // The script with its header; the last command is a dump.
  std::string Text() {
    if (sinceDump_ > 0 || lines_.empty()) Dump();
    std::string text = "# quillon-play --game " + std::to_string(game_) + " --deal " +
                       std::to_string(deal_) + "\n# " + GameName(session_.table.mainGame, game_) +
                       "\n";
    for (const std::string& line : lines_) text += line + '\n';
    return text;
  }
  // How many of the commands changed the table, for the writer's summary.
  std::string Summary() const {
    return Where() + std::to_string(changes_) + " of " + std::to_string(commands_) +
           " commands changed the table" + (IsGameWon(session_.table) ? ", won" : "");
  }
  std::string Where() const {
    return "game " + std::to_string(game_) + " deal " + std::to_string(deal_) + ": ";
  }

 private:
  void Dump() {
    lines_.push_back("dump");
    sinceDump_ = 0;
    NextDumpAfter();
  }
  void NextDumpAfter() { dumpAfter_ = DumpEvery - DumpJitter + dice_.Below(2 * DumpJitter + 1); }

  int game_;
  long long deal_;
  Dice& dice_;
  PlaySession session_;
  std::vector<std::string> lines_;
  int sinceDump_ = 0;
  int changes_ = 0;
  int commands_ = 0;
  int dumpAfter_ = DumpEvery;
};

// ---- Random scripts ----

// The piles a player of the game sees, stock and wastes included.
std::vector<PileRef> GamePiles(const Table& table) {
  std::vector<PileRef> piles;
  const struct {
    PileGroup group;
    int count;
  } groups[] = {{PileGroup::Stock, StockPileCount},
                {PileGroup::Foundation, table.Param(gp::Foundations)},
                {PileGroup::Tableau, table.Param(gp::TableauColumns)},
                {PileGroup::Reserve, table.Param(gp::Reserves)}};
  for (const auto& g : groups) {
    for (int i = 0; i < g.count; ++i) {
      if (IsPileShown(table, {g.group, i})) piles.push_back({g.group, i});
    }
  }
  return piles;
}

// The number of face-up cards on top of the pile, counted down to the first face-down card
// or empty place.
int FaceUpRun(const Table& table, PileRef pile) {
  const PileString& cards = table.piles.Pile(pile);
  int run = 0;
  for (int i = CardCount(cards) - 1; i >= 0; --i, ++run) {
    const CardCode card = CardAt(cards, i);
    if (card == 0 || !table.cardTable.IsFaceUp(card)) break;
  }
  return run;
}

// How well the card fits on the pile, by the rules games commonly have: 0 not at all, 1 an
// empty pile, 2 the right rank, 3 the right rank and either the same suit or the other
// colour. A foundation wants the rank below the card, any other pile the rank above.
int Fit(const Table& table, PileRef target, CardCode card) {
  const CardCode top = TopCode(table.piles.Pile(target));
  if (top == 0) return 1;
  const int step = target.group == PileGroup::Foundation ? -1 : 1;
  if (CardRank(top) != CardRank(card) + step) return 0;
  return CardSuit(top) == CardSuit(card) || IsRedCard(top) != IsRedCard(card) ? 3 : 2;
}

class RandomPlayer {
 public:
  RandomPlayer(Script& script, Dice& dice)
      : script_(script), dice_(dice), piles_(GamePiles(script.Session().table)) {
    if (piles_.empty()) Fail(script.Where() + "no pile is shown");
  }

  void Play(int commands) {
    while (script_.Commands() < commands) Next();
  }

 private:
  const Table& T() { return script_.Session().table; }

  void Next() {
    const int roll = dice_.Below(100);
    if (roll < 50) return Drag();
    script_.Command(roll < 57   ? Click("click")
                    : roll < 69 ? Click("dblclick")
                    : roll < 75 ? Click("rclick")
                    : roll < 85 ? "stock"
                    : roll < 92 ? "undo"
                    : roll < 95 ? "redo"
                    : roll < 97 ? "bookmark"
                                : "gotobookmark");
  }

  // A face-up card or run, mostly dragged to a pile its lowest card fits on.
  void Drag() {
    std::vector<PileRef> sources;
    for (const PileRef& p : piles_) {
      if (FaceUpRun(T(), p) > 0) sources.push_back(p);
    }
    if (sources.empty()) {
      script_.Command(Click("click"));
      return;
    }
    const PileRef from = dice_.Pick(sources);
    const int run = FaceUpRun(T(), from);
    const int depth = dice_.Chance(50) ? 0 : dice_.Below(run);
    const PileString& cards = T().piles.Pile(from);
    const CardCode card = CardAt(cards, CardCount(cards) - 1 - depth);
    // Mostly a pile the card fits best, sometimes one it fits at all, now and then any.
    std::vector<std::vector<PileRef>> byFit(4);
    for (const PileRef& p : piles_) {
      if (p != from) byFit[static_cast<std::size_t>(Fit(T(), p, card))].push_back(p);
    }
    int best = 3;
    while (best > 0 && byFit[static_cast<std::size_t>(best)].empty()) --best;
    const int roll = dice_.Below(100);
    const int lowest = roll < 60 ? best : roll < 85 ? std::min(best, 1) : 0;
    std::vector<PileRef> choice;
    for (int fit = lowest; fit <= 3; ++fit) {
      const auto& piles = byFit[static_cast<std::size_t>(fit)];
      choice.insert(choice.end(), piles.begin(), piles.end());
    }
    script_.Command("drag " + PileName(from) + " " + std::to_string(depth) + " " +
                    PileName(dice_.Pick(choice)));
  }

  // Mostly the top card of a pile; now and then a card further down.
  std::string Click(const std::string& verb) {
    const PileRef pile = dice_.Pick(piles_);
    const int count = CardCount(T().piles.Pile(pile));
    const int depth = count > 0 && dice_.Chance(25) ? dice_.Below(count) : 0;
    return verb + " " + PileName(pile) + (depth > 0 ? " " + std::to_string(depth) : "");
  }

  Script& script_;
  Dice& dice_;
  std::vector<PileRef> piles_;
};

// ---- Won scripts ----

std::vector<std::string> SolverWin(int game, long long deal) {
  PlaySession session;
  if (const auto error = session.Start(QUILLON_GAMES_DAT, game, deal)) Fail(*error);
  const auto path = SolveFreeCell(session.table);
  if (!path) Fail("the solver finds no win for deal " + std::to_string(deal));
  std::vector<std::string> commands;
  std::ostringstream ignored;
  for (const ModelMove& move : *path) {
    commands.push_back(CommandFor(session.table, move));
    if (commands.back().empty() || session.Run(commands.back(), ignored)) {
      Fail("the solver's move of card " + std::to_string(move.card) + " cannot be played");
    }
  }
  return commands;
}

std::vector<std::string> PlainPlayerWin(int game, long long deal, PlainPlayer::Building building) {
  PlaySession session;
  if (const auto error = session.Start(QUILLON_GAMES_DAT, game, deal)) Fail(*error);
  std::vector<std::string> commands;
  PlainPlayer player(session, building);
  player.RecordInto(commands);
  if (!player.PlayOut()) {
    Fail("the plain player no longer wins game " + std::to_string(game) + " deal " +
         std::to_string(deal));
  }
  return commands;
}

// ---- Writing ----

std::string Slug(const std::string& name) {
  std::string slug;
  for (char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    const bool upper = c >= 'A' && c <= 'Z';
    if (letter || upper) {
      slug += upper ? static_cast<char>(c - 'A' + 'a') : c;
    } else if (c != '\'' && !slug.empty() && slug.back() != '-') {
      slug += '-';
    }
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  return slug;
}

std::string FileStem(const Table& table, int game, const std::string& kind) {
  char number[8];
  std::snprintf(number, sizeof number, "%02d", game);
  return std::string(number) + "-" + Slug(GameName(table.mainGame, game)) + "-" + kind;
}

void Write(const std::string& dir, const std::string& kind, Script& script) {
  const std::string stem = FileStem(script.Session().table, script.Game(), kind);
  const std::string path = dir + "/" + stem + ".play";
  std::ofstream file(path, std::ios::binary);
  file << script.Text();
  if (!file.flush()) Fail("cannot write " + path);
  std::cout << stem << ": " << script.Summary() << '\n';
}

// The deals the tests' players win, one script each.
struct Win {
  int game;
  long long deal;
  const char* player;  // "solver" or "player"
  PlainPlayer::Building building;
  const char* suffix = "";  // tells apart two won deals of one game
};

// Every script draws from a generator of its own, so that a change in the play of one game
// leaves the scripts of the others as they are.
constexpr unsigned ScriptSeed(int game, int script) {
  return Seed + static_cast<unsigned>(game) * 100 + static_cast<unsigned>(script);
}
constexpr int FirstWinScript = 50;

int WriteCorpus(const std::string& dir) {
  for (int game : CatalogueGames()) {
    for (int n = 1; n <= RandomScriptsPerGame; ++n) {
      Dice dice(ScriptSeed(game, n));
      Script script(game, dice.Between(LowestRandomDeal, HighestRandomDeal), dice);
      RandomPlayer(script, dice).Play(CommandsPerRandomScript);
      Write(dir, "random-" + std::to_string(n), script);
    }
  }
  using B = PlainPlayer::Building;
  const std::vector<Win> wins = {
      {6, 197975, "solver", B::AlternateColours},
      {6, 5, "solver", B::AlternateColours, "-2"},
      {0, 174, "player", B::AlternateColours},
      {1, 13, "player", B::AlternateColours},
      {2, 1, "player", B::AlternateColours},
      {3, 7, "player", B::AlternateColours},
      {5, 912, "player", B::AlternateColours},
      {10, 1, "player", B::AlternateColours},
      {12, 4, "player", B::AnySuit},
      {16, 19, "player", B::AnySuit},
  };
  for (std::size_t w = 0; w < wins.size(); ++w) {
    const Win& win = wins[w];
    Dice dice(ScriptSeed(win.game, FirstWinScript + static_cast<int>(w)));
    const bool solver = std::string(win.player) == "solver";
    const std::vector<std::string> commands =
        solver ? SolverWin(win.game, win.deal) : PlainPlayerWin(win.game, win.deal, win.building);
    Script script(win.game, win.deal, dice);
    for (const std::string& line : commands) script.Command(line);
    if (!IsGameWon(script.Session().table)) Fail(script.Where() + "the replayed win is no win");
    Write(dir, std::string(win.player) + "-won" + win.suffix, script);
  }
  return 0;
}

}  // namespace
}  // namespace quillon::test

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quillon_play_corpus_writer DIR\n";
    return 2;
  }
  return quillon::test::WriteCorpus(argv[1]);
}
