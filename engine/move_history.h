#pragma once
// The history of a game: before every move the contents of all piles, with every card's face,
// are kept as one step; the redo history holds the steps that undo took back. Each history is
// four lists of snapshot lines (3 stock-group, 16 foundation, 40 tableau and 12 reserve lines
// per step) and a step log with one entry per step ("", or a three-digit step kind).
#include <optional>
#include <string>
#include <vector>

#include "core/table.h"

namespace quillon {

// Step kinds written in the log.
namespace step_kind {
inline constexpr int SpecialDrop = 1;
inline constexpr int StockDealsMany = 2;
inline constexpr int SpecialMove = 3;
inline constexpr int Draw = 4;
}  // namespace step_kind

class MoveHistory {
 public:
  struct Lines {
    std::vector<std::string> stock, foundation, tableau, reserve;
    std::vector<std::string> log;  // one entry per step, without the "," that ends it
    // Counters that belong to the position but not to the piles, restored with the step.
    std::vector<int> pass, stockClicks;
    int Steps() const { return static_cast<int>(log.size()); }
  };

  // Snapshot of all piles appended to the main history (or to the redo history), taken just
  // before a change. Inside a step bracket only the first snapshot counts; while the last
  // step is amended none does.
  void RecordStep(const Table& table, bool main = true);
  void ClearRedo() { redo_ = Lines{}; }
  // Brackets one player action: whatever it records between BeginStep and EndStep is one
  // step, the position before its first change. Brackets nest.
  void BeginStep() { ++depth_; }
  void EndStep();
  // Changes that belong to the step before them (a card turned up or a space filled after a
  // move) record nothing between BeginAmend and EndAmend.
  void BeginAmend() { ++amending_; }
  void EndAmend() { --amending_; }
  void SetStepKind(int kind);
  // How many three-digit groups of the main log equal `kind`.
  int CountStepKind(int kind) const;
  // Empties both histories and forgets the bookmark.
  void Clear();

  int Steps() const { return main_.Steps(); }
  int RedoSteps() const { return redo_.Steps(); }
  const Lines& Main() const { return main_; }
  const Lines& Redo() const { return redo_; }
  // The main log as the program writes it: every entry followed by ",".
  std::string StepLog() const;

  // Undo: the last step's snapshot goes back into the piles, the position it replaces goes to
  // the redo history. Redo is the reverse. False when there is nothing to take back.
  bool Undo(Table& table);
  bool Redo(Table& table);
  // The bookmark marks the current position; going to it undoes (or redoes) up to it.
  void InsertBookmark() { bookmark_ = Steps(); }
  bool HasBookmark() const { return bookmark_.has_value(); }
  std::optional<int> Bookmark() const { return bookmark_; }
  // Puts back a history kept elsewhere (a saved game); false, changing nothing, when its lists
  // do not hold whole steps.
  bool Assign(Lines main, Lines redo, std::optional<int> bookmark);
  bool GoToBookmark(Table& table);

 private:
  static void Append(Lines& lines, const Table& table, const std::string& logEntry);
  static void Restore(const Lines& lines, int step, Table& table);
  static void PopBack(Lines& lines);

  Lines main_;
  Lines redo_;
  std::optional<int> bookmark_;
  int depth_ = 0;
  bool recordedInStep_ = false;
  int amending_ = 0;
};

// A history bracket for the scope of the object.
template <void (MoveHistory::*Begin)(), void (MoveHistory::*End)()>
class HistoryScope {
 public:
  explicit HistoryScope(MoveHistory& history) : history_(history) { (history_.*Begin)(); }
  ~HistoryScope() { (history_.*End)(); }
  HistoryScope(const HistoryScope&) = delete;
  HistoryScope& operator=(const HistoryScope&) = delete;

 private:
  MoveHistory& history_;
};

// One player action as one history step.
using HistoryStep = HistoryScope<&MoveHistory::BeginStep, &MoveHistory::EndStep>;
// Changes that are part of the step before them.
using AmendLastStep = HistoryScope<&MoveHistory::BeginAmend, &MoveHistory::EndAmend>;

// The snapshot line of a pile: for every entry its three digits and its face flag ("0000" for
// an empty slot).
std::string SnapshotLine(const Table& table, const PileString& pile);

}  // namespace quillon
