#include "engine/move_history.h"

#include "engine/special_kinds.h"

#include <algorithm>

#include "core/text.h"

namespace quillon {

namespace {
constexpr int CodeDigits = 3;
constexpr int SnapshotEntry = 4;  // three digits and the face flag
constexpr int StepKindDigits = 3;

// Games that use foundation 1 to hold a selection record it empty.
bool RecordsFirstFoundationEmpty(const Table& table) {
  return table.Param(gp::DrawingSwitch) != 0 || FirstFoundationHoldsSelection(SpecialKindOf(table));
}

template <typename T>
void DropBack(std::vector<T>& v, std::size_t n) {
  v.resize(v.size() - std::min(n, v.size()));
}

// Restores one pile and its cards' faces from a snapshot line.
void RestorePile(Table& table, PileString& pile, const std::string& line) {
  pile.clear();
  for (std::size_t at = 0; at + SnapshotEntry <= line.size(); at += SnapshotEntry) {
    const std::string code = line.substr(at, CodeDigits);
    pile += code;
    const CardCode card = ParseCardCode(code);
    if (card != EmptySlot) table.cardTable.SetCardFace(card, line[at + CodeDigits]);
  }
}

void AppendPiles(std::vector<std::string>& lines, const Table& table, const PileList& piles) {
  for (const PileString& pile : piles) lines.push_back(SnapshotLine(table, pile));
}

void RestorePiles(Table& table, PileList& piles, const std::vector<std::string>& lines, int step) {
  const std::size_t first = static_cast<std::size_t>(step) * piles.size();
  for (std::size_t i = 0; i < piles.size(); ++i) RestorePile(table, piles[i], lines[first + i]);
}

}  // namespace

std::string SnapshotLine(const Table& table, const PileString& pile) {
  std::string line;
  for (int i = 0; i < CardCount(pile); ++i) {
    const CardCode card = CardAt(pile, i);
    line += CardText(card);
    line += card == EmptySlot ? '0' : table.cardTable.FaceFlag(card);
  }
  return line;
}

void MoveHistory::Append(Lines& lines, const Table& table, const std::string& logEntry) {
  const PileLists& piles = table.piles;
  AppendPiles(lines.stock, table, piles.StockList);
  AppendPiles(lines.foundation, table, piles.FoundationList);
  if (RecordsFirstFoundationEmpty(table)) {
    lines.foundation[lines.foundation.size() - piles.FoundationList.size()].clear();
  }
  AppendPiles(lines.tableau, table, piles.TableauList);
  AppendPiles(lines.reserve, table, piles.ReserveList);
  lines.log.push_back(logEntry);
  lines.pass.push_back(table.mainGame.Word(word::CurrentPass));
  lines.stockClicks.push_back(table.stateTicks[0]);
}

void MoveHistory::RecordStep(const Table& table, bool main) {
  if (main && (amending_ > 0 || recordedInStep_)) return;
  Append(main ? main_ : redo_, table, "");
  recordedInStep_ = main && depth_ > 0;
}

void MoveHistory::PopBack(Lines& lines) {
  DropBack(lines.stock, StockPileCount);
  DropBack(lines.foundation, MaxFoundations);
  DropBack(lines.tableau, MaxTableauColumns);
  DropBack(lines.reserve, MaxReserves);
  DropBack(lines.log, 1);
  DropBack(lines.pass, 1);
  DropBack(lines.stockClicks, 1);
}

void MoveHistory::EndStep() {
  if (--depth_ == 0) recordedInStep_ = false;
}

void MoveHistory::SetStepKind(int kind) {
  if (main_.log.empty()) return;
  main_.log.back() = ZeroFilled(kind, StepKindDigits);
}

int MoveHistory::CountStepKind(int kind) const {
  int count = 0;
  for (const std::string& entry : main_.log) {
    for (std::size_t at = 0; at + StepKindDigits <= entry.size(); at += StepKindDigits) {
      if (ParseCardCode(entry.substr(at, StepKindDigits)) == kind) ++count;
    }
  }
  return count;
}

void MoveHistory::Clear() {
  main_ = Lines{};
  redo_ = Lines{};
  bookmark_.reset();
}

std::string MoveHistory::StepLog() const {
  std::string text;
  for (const std::string& entry : main_.log) text += entry + ",";
  return text;
}

void MoveHistory::Restore(const Lines& lines, int step, Table& table) {
  PileLists& piles = table.piles;
  RestorePiles(table, piles.StockList, lines.stock, step);
  RestorePiles(table, piles.FoundationList, lines.foundation, step);
  RestorePiles(table, piles.TableauList, lines.tableau, step);
  RestorePiles(table, piles.ReserveList, lines.reserve, step);
  const std::size_t at = static_cast<std::size_t>(step);
  table.mainGame.SetWord(word::CurrentPass, lines.pass[at]);
  table.stateTicks[0] = lines.stockClicks[at];
}

bool MoveHistory::Undo(Table& table) {
  if (main_.Steps() == 0) return false;
  Append(redo_, table, main_.log.back());
  Restore(main_, main_.Steps() - 1, table);
  PopBack(main_);
  return true;
}

bool MoveHistory::Redo(Table& table) {
  if (redo_.Steps() == 0) return false;
  Append(main_, table, redo_.log.back());
  Restore(redo_, redo_.Steps() - 1, table);
  PopBack(redo_);
  return true;
}

namespace {
bool HoldsWholeSteps(const MoveHistory::Lines& lines) {
  const auto steps = static_cast<std::size_t>(lines.Steps());
  return lines.stock.size() == steps * StockPileCount &&
         lines.foundation.size() == steps * MaxFoundations &&
         lines.tableau.size() == steps * MaxTableauColumns &&
         lines.reserve.size() == steps * MaxReserves && lines.pass.size() == steps &&
         lines.stockClicks.size() == steps;
}
}  // namespace

bool MoveHistory::Assign(Lines main, Lines redo, std::optional<int> bookmark) {
  if (!HoldsWholeSteps(main) || !HoldsWholeSteps(redo)) return false;
  if (bookmark && (*bookmark < 0 || *bookmark > main.Steps() + redo.Steps())) return false;
  main_ = std::move(main);
  redo_ = std::move(redo);
  bookmark_ = bookmark;
  return true;
}

bool MoveHistory::GoToBookmark(Table& table) {
  if (!bookmark_) return false;
  bool moved = false;
  while (Steps() > *bookmark_ && Undo(table)) moved = true;
  while (Steps() < *bookmark_ && Redo(table)) moved = true;
  return moved;
}

}  // namespace quillon
