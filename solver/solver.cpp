#include "solver/solver.h"

#include <algorithm>
#include <memory>
#include <queue>
#include <unordered_set>

#include "engine/codes/code_of.h"
#include "engine/codes/input_switch.h"
#include "engine/scoring.h"
#include "solver/player_moves.h"
#include "solver/position_hash.h"
#include "solver/position_score.h"
#include "solver/position_snapshot.h"

namespace quillon {

namespace {
// The clock is read once per this many positions.
constexpr long long ClockInterval = 256;

// Each move made so far lowers a position's promise a little, so that of two lines that
// reach alike positions the shorter is followed.
constexpr int PerMoveMade = 2;

using Clock = std::chrono::steady_clock;

// A position found by the search: where it came from, by which move, and the position
// itself, kept small until it is expanded.
struct Node {
  std::string snapshot;
  int parent;
  int depth;
  PreviousMove via;
};

// A position waiting to be expanded: the most promising first, and of those the newest (so
// that the search follows a good line deep before it turns back).
struct Waiting {
  int score;
  int node;
  bool operator<(const Waiting& other) const {
    return score != other.score ? score < other.score : node < other.node;
  }
};

// Only the two piles of the drag changed, and no card turned: the drag can be taken back by
// the reverse drag.
bool PlainDrag(const Table& before, const Table& after, const SolverMove& move) {
  if (move.kind != SolverMove::Kind::Drag) return false;
  for (PileGroup group :
       {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
    const PileList& a = before.piles.List(group);
    const PileList& b = after.piles.List(group);
    for (std::size_t i = 0; i < a.size(); ++i) {
      const PileRef pile{group, static_cast<int>(i)};
      if (pile == move.from || pile == move.to) continue;
      if (a[i] != b[i]) return false;
    }
  }
  const PileString& left = after.piles.Pile(move.from);
  const CardCode top = TopCode(left);
  return top <= EmptySlot || before.cardTable.IsFaceUp(top) == after.cardTable.IsFaceUp(top);
}

class Search {
 public:
  explicit Search(const SolveBudget& budget) : budget_(budget), start_(Clock::now()) {}

  SolveResult Run(const Table& dealt) {
    base_ = dealt;
    // The catalogue's lines are not needed in play; leaving them out keeps copies cheap.
    base_.mainGame.GameCatalogue.clear();
    symmetry_ = SymmetryOf(base_);
    visited_.insert(PositionHash(base_, symmetry_));
    if (IsGameWon(base_)) return {SolveAnswer::Won, {}, 0};
    parent_ = base_;
    Add(base_, -1, {});
    while (!waiting_.empty()) {
      const int index = waiting_.top().node;
      waiting_.pop();
      RestoreSnapshot(parent_, base_, nodes_[static_cast<std::size_t>(index)].snapshot);
      const PreviousMove via = nodes_[static_cast<std::size_t>(index)].via;
      for (const SolverMove& move : PlayerMoves(parent_, via)) {
        if (OutOfBudget()) return {SolveAnswer::Unknown, {}, played_};
        child_ = parent_;
        ApplyMove(child_, move);
        ++played_;
        if (!visited_.insert(PositionHash(child_, symmetry_)).second) continue;
        const PreviousMove next{move, PlainDrag(parent_, child_, move)};
        if (IsGameWon(child_)) return {SolveAnswer::Won, Line(index, move), played_};
        Add(child_, index, next);
      }
    }
    return {SolveAnswer::NoWin, {}, played_};
  }

 private:
  void Add(const Table& table, int parent, const PreviousMove& via) {
    const int depth = parent < 0 ? 0 : nodes_[static_cast<std::size_t>(parent)].depth + 1;
    nodes_.push_back({TakeSnapshot(table, base_), parent, depth, via});
    waiting_.push(
        {PositionScore(table) - PerMoveMade * depth, static_cast<int>(nodes_.size()) - 1});
  }

  std::vector<SolverMove> Line(int index, const SolverMove& last) const {
    std::vector<SolverMove> line{last};
    for (int at = index; nodes_[static_cast<std::size_t>(at)].parent >= 0;
         at = nodes_[static_cast<std::size_t>(at)].parent) {
      line.push_back(nodes_[static_cast<std::size_t>(at)].via.move);
    }
    std::reverse(line.begin(), line.end());
    return line;
  }

  bool OutOfBudget() {
    if (played_ >= budget_.nodes) return true;
    if (budget_.time.count() <= 0 || played_ % ClockInterval != 0) return false;
    timedOut_ = timedOut_ || Clock::now() - start_ >= budget_.time;
    return timedOut_;
  }

  SolveBudget budget_;
  Clock::time_point start_;
  Table base_;
  PileSymmetry symmetry_;
  Table parent_;
  Table child_;
  std::vector<Node> nodes_;
  std::priority_queue<Waiting> waiting_;
  std::unordered_set<std::uint64_t> visited_;
  long long played_ = 0;
  bool timedOut_ = false;
};
}  // namespace

const char* AnswerName(SolveAnswer answer) {
  switch (answer) {
    case SolveAnswer::Won: return "won";
    case SolveAnswer::NoWin: return "no-win";
    case SolveAnswer::Unknown: return "unknown";
  }
  return "unknown";
}

std::optional<std::string> WhyNotSearchable(const Table& table) {
  if (table.Param(gp::SpecialGame) > 0) {
    return "the solver cannot search games of special kind " +
           std::to_string(table.Param(gp::SpecialGame));
  }
  if (table.Param(gp::DrawingSwitch) != 0) {
    return "the solver cannot search games played by selecting cards";
  }
  if (CodeOf<InputSwitch>(table, gp::InputSwitch) == InputSwitch::SingleClick) {
    return "the solver cannot search games played by single clicks";
  }
  return std::nullopt;
}

SolveResult Solve(const Table& dealt, const SolveBudget& budget) {
  return std::make_unique<Search>(budget)->Run(dealt);
}

}  // namespace quillon
