#include "freecell_solver.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "engine/ranks.h"

namespace quillon::test {
namespace {

constexpr int SearchLimit = 100000;
constexpr int DepthLimit = 200;
constexpr int Columns = 8;
constexpr int Cells = 4;

int Rank(CardCode c) { return CardRank(c); }
int Suit(CardCode c) { return CardSuit(c); }
bool Red(CardCode c) { return IsRedCard(c); }

// The table as the solver sees it: eight columns, four cells, the height of each suit's
// foundation.
struct Model {
  std::array<std::vector<CardCode>, Columns> columns;
  std::array<CardCode, Cells> cells{};
  std::array<int, 4> built{};

  bool Won() const {
    return std::all_of(built.begin(), built.end(), [](int n) { return n == King; });
  }
  std::string Key() const {
    std::vector<std::string> cols;
    for (const auto& c : columns) cols.emplace_back(c.begin(), c.end());
    std::sort(cols.begin(), cols.end());
    std::array<CardCode, Cells> sorted = cells;
    std::sort(sorted.begin(), sorted.end());
    std::string key;
    for (const std::string& c : cols) key += c + '|';
    key.append(sorted.begin(), sorted.end());
    return key;
  }
  bool ToFoundation(CardCode c) const { return Rank(c) == built[Suit(c)] + 1; }
  // Safe to play out: no card of the other colour could still want to go on it.
  bool Safe(CardCode c) const {
    if (!ToFoundation(c)) return false;
    const int r = Rank(c);
    const int a = Red(c) ? built[2] : built[0];
    const int b = Red(c) ? built[3] : built[1];
    return r <= 2 || (a >= r - 1 && b >= r - 1);
  }
  void Take(Place from) {
    if (from.group == PileGroup::Tableau) columns[from.index].pop_back();
    if (from.group == PileGroup::Reserve) cells[from.index] = 0;
  }
  void Put(CardCode c, Place to) {
    if (to.group == PileGroup::Foundation) built[Suit(c)] = Rank(c);
    if (to.group == PileGroup::Tableau) columns[to.index].push_back(c);
    if (to.group == PileGroup::Reserve) cells[to.index] = c;
  }
};

class Solver {
 public:
  bool Solve(Model m, int depth = 0) {
    const std::size_t mark = path.size();
    AutoPlay(m);
    if (m.Won()) return true;
    if (depth > DepthLimit || ++nodes_ > SearchLimit || !seen_.insert(m.Key()).second) {
      path.resize(mark);
      return false;
    }
    for (const auto& [from, move] : Moves(m)) {
      Model next = m;
      next.Take(from);
      next.Put(move.card, move.to);
      path.push_back(move);
      if (Solve(next, depth + 1)) return true;
      path.pop_back();
    }
    path.resize(mark);
    return false;
  }

  std::vector<ModelMove> path;

 private:
  void AutoPlay(Model& m) {
    for (bool again = true; again;) {
      again = false;
      for (int i = 0; i < Columns + Cells; ++i) {
        const Place from =
            i < Columns ? Place{PileGroup::Tableau, i} : Place{PileGroup::Reserve, i - Columns};
        const CardCode c = Top(m, from);
        if (c == 0 || !m.Safe(c)) continue;
        m.Take(from);
        m.Put(c, {PileGroup::Foundation, Suit(c)});
        path.push_back({c, {PileGroup::Foundation, Suit(c)}});
        again = true;
      }
    }
  }
  static CardCode Top(const Model& m, Place p) {
    if (p.group == PileGroup::Tableau)
      return m.columns[p.index].empty() ? 0 : m.columns[p.index].back();
    return m.cells[p.index];
  }
  static std::vector<std::pair<Place, ModelMove>> Moves(const Model& m) {
    std::vector<std::pair<Place, ModelMove>> moves;
    std::vector<Place> sources;
    for (int r = 0; r < Cells; ++r)
      if (m.cells[r] != 0) sources.push_back({PileGroup::Reserve, r});
    for (int c = 0; c < Columns; ++c)
      if (!m.columns[c].empty()) sources.push_back({PileGroup::Tableau, c});
    for (const Place& s : sources) {
      const CardCode c = Top(m, s);
      if (m.ToFoundation(c)) moves.push_back({s, {c, {PileGroup::Foundation, Suit(c)}}});
    }
    for (const Place& s : sources) {
      const CardCode c = Top(m, s);
      for (int k = 0; k < Columns; ++k) {
        if (m.columns[k].empty()) continue;
        const CardCode below = m.columns[k].back();
        if (Red(below) != Red(c) && Rank(below) == Rank(c) + 1)
          moves.push_back({s, {c, {PileGroup::Tableau, k}}});
      }
    }
    const auto space =
        std::find_if(m.columns.begin(), m.columns.end(), [](const auto& c) { return c.empty(); });
    for (const Place& s : sources) {
      const bool lone = s.group == PileGroup::Tableau && m.columns[s.index].size() == 1;
      if (space != m.columns.end() && !lone) {
        moves.push_back(
            {s, {Top(m, s), {PileGroup::Tableau, static_cast<int>(space - m.columns.begin())}}});
      }
    }
    const auto cell = std::find(m.cells.begin(), m.cells.end(), 0);
    for (const Place& s : sources) {
      if (cell != m.cells.end() && s.group == PileGroup::Tableau) {
        moves.push_back(
            {s, {Top(m, s), {PileGroup::Reserve, static_cast<int>(cell - m.cells.begin())}}});
      }
    }
    return moves;
  }

  std::set<std::string> seen_;
  int nodes_ = 0;
};

Model ModelOf(const Table& table) {
  Model m;
  for (int c = 0; c < Columns; ++c) {
    const PileString& pile = table.piles.TableauList[c];
    for (int i = 0; i < CardCount(pile); ++i) m.columns[c].push_back(CardAt(pile, i));
  }
  return m;
}
}  // namespace

std::optional<std::vector<ModelMove>> SolveFreeCell(const Table& table) {
  Solver solver;
  if (!solver.Solve(ModelOf(table))) return std::nullopt;
  return solver.path;
}

}  // namespace quillon::test
