#pragma once
// A plain player for the win tests: it plays as a person might, through the commands of the
// scriptable player only, and lets the engine decide what is allowed. Cards go up to the
// foundations by double-click; a column's top run is dragged where that uncovers a card or
// builds it on the card it belongs on; the waste's and the reserves' cards are dragged to the
// columns; otherwise the stock.
#include <string>
#include <vector>

#include "engine/scoring.h"
#include "play_session.h"

namespace quillon::test {

class PlainPlayer {
 public:
  // How the game's columns are built down: in alternate colours, or by rank alone.
  enum class Building { AlternateColours, AnySuit };
  explicit PlainPlayer(PlaySession& session, Building building = Building::AlternateColours)
      : s_(session), building_(building) {}

  // Plays until the game is over or no move is left; true when it was won.
  bool PlayOut() {
    for (int moves = 0; moves < MoveLimit && s_.table.stateFlags.IsSet(GameInProgress); ++moves) {
      if (!Step()) break;
    }
    return IsGameWon(s_.table);
  }

  // Keeps every command that changed the table, in order, so that the game can be written
  // down as a script.
  void RecordInto(std::vector<std::string>& commands) { recorded_ = &commands; }

 private:
  static constexpr int MoveLimit = 3000;

  bool Changes(const std::string& command) {
    const std::string before = s_.Dump();
    Play(s_, command);
    if (s_.Dump() == before) return false;
    if (recorded_) recorded_->push_back(command);
    return true;
  }
  int Columns() const { return s_.table.Param(gp::TableauColumns); }
  int Reserves() const { return s_.table.Param(gp::Reserves); }
  const PileString& Column(int c) const { return s_.table.piles.TableauList[c]; }
  static std::string Name(PileGroup group, int i) { return PileName({group, i}); }
  bool WasteHolds() const { return !s_.table.piles.StockList[WasteIndex].empty(); }
  bool FaceUp(int c, int i) const { return s_.table.cardTable.IsFaceUp(CardAt(Column(c), i)); }

  bool ToFoundation(const std::string& pile) { return Changes("dblclick " + pile); }
  // The top card of the pile dragged to any column that takes it.
  bool ToColumns(const std::string& pile) {
    for (int d = 0; d < Columns(); ++d) {
      const std::string target = Name(PileGroup::Tableau, d);
      if (target != pile && Changes("drag " + pile + " 0 " + target)) return true;
    }
    return false;
  }

  bool Step() {
    if (WasteHolds() && ToFoundation("Mazzo_Vis")) return Progress();
    for (int r = 0; r < Reserves(); ++r) {
      const std::string reserve = Name(PileGroup::Reserve, r);
      if (!s_.table.piles.ReserveList[r].empty() && ToFoundation(reserve)) return Progress();
    }
    for (int c = 0; c < Columns(); ++c) {
      if (!Column(c).empty() && ToFoundation(Name(PileGroup::Tableau, c))) return Progress();
    }
    for (int c = 0; c < Columns(); ++c) {
      if (UncoverColumn(c) || BuildOnParent(c)) return Progress();
    }
    for (int r = 0; r < Reserves(); ++r) {
      if (!s_.table.piles.ReserveList[r].empty() && ToColumns(Name(PileGroup::Reserve, r))) {
        return Progress();
      }
    }
    if (WasteHolds() && ToColumns("Mazzo_Vis")) return Progress();
    if (FillEmptyColumn()) return Progress();
    // The stock, until a whole round of it brought nothing.
    const int round = CardCount(s_.table.piles.StockList[StockIndex]) +
                      CardCount(s_.table.piles.StockList[WasteIndex]) + 1;
    return ++idleTurns_ <= round && Changes("stock");
  }

  // The lowest card of the column's top run: the cards from it up are face up and built.
  int TopRunBase(int c) const {
    int base = CardCount(Column(c)) - 1;
    while (base > 0 && FaceUp(c, base - 1) &&
           Parent(CardAt(Column(c), base - 1), CardAt(Column(c), base))) {
      --base;
    }
    return base;
  }
  bool DragRun(int c, int base, int d) {
    const std::string depth = std::to_string(CardCount(Column(c)) - 1 - base);
    return Changes("drag " + Name(PileGroup::Tableau, c) + " " + depth + " " +
                   Name(PileGroup::Tableau, d));
  }
  // Drags the column's top run away when a face-down card lies under it.
  bool UncoverColumn(int c) {
    const int base = TopRunBase(c);
    if (base <= 0 || FaceUp(c, base - 1)) return false;
    for (int d = 0; d < Columns(); ++d) {
      if (d != c && DragRun(c, base, d)) return true;
    }
    return false;
  }
  // Drags the column's top run onto the card it builds on, when the card under it is one it
  // does not build on: such a move never undoes itself.
  bool BuildOnParent(int c) {
    const int base = TopRunBase(c);
    if (base < 0 || (base > 0 && !FaceUp(c, base - 1))) return false;
    const CardCode card = CardAt(Column(c), base);
    for (int d = 0; d < Columns(); ++d) {
      if (d == c || Column(d).empty() || !Parent(TopCode(Column(d)), card)) continue;
      if (DragRun(c, base, d)) return true;
    }
    return false;
  }
  // Before the stock deals again, a run that lies on other cards fills an empty column.
  bool FillEmptyColumn() {
    if (s_.table.piles.StockList[StockIndex].empty()) return false;
    for (int d = 0; d < Columns(); ++d) {
      if (!Column(d).empty()) continue;
      for (int c = 0; c < Columns(); ++c) {
        if (c != d && TopRunBase(c) > 0 && DragRun(c, TopRunBase(c), d)) return true;
      }
    }
    return false;
  }
  bool Parent(CardCode below, CardCode above) const {
    return (building_ == Building::AnySuit || IsRedCard(below) != IsRedCard(above)) &&
           CardRank(below) == CardRank(above) + 1;
  }
  bool Progress() {
    idleTurns_ = 0;
    return true;
  }

  PlaySession& s_;
  Building building_;
  int idleTurns_ = 0;
  std::vector<std::string>* recorded_ = nullptr;
};

}  // namespace quillon::test
