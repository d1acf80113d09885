#include "solver/player_moves.h"

#include <algorithm>
#include <utility>

#include "engine/building_rules.h"
#include "engine/carried_cards.h"
#include "engine/codes/code_of.h"
#include "engine/codes/lifting.h"
#include "engine/codes/waste.h"
#include "engine/engine.h"
#include "engine/pile_geometry.h"
#include "solver/game_piles.h"
#include "solver/position_hash.h"
#include "solver/stock_circle.h"

namespace quillon {

namespace {
// Move ordering: the larger the priority, the sooner the move is tried.
constexpr int ToFoundation = 1000;
constexpr int TurnsUpCard = 300;
constexpr int EmptiesColumn = 100;
constexpr int FromWaste = 60;
constexpr int FromReserve = 40;
constexpr int OntoCard = 20;
constexpr int StockPriority = -150;
constexpr int ToEmptyColumn = -50;
constexpr int ToEmptyReserve = -100;
constexpr int ToFurtherEmptyPile = -400;
constexpr int FromFoundation = -300;
constexpr int WholeColumnToEmpty = -1000;

bool FaceUp(const Table& table, CardCode card) {
  return card > EmptySlot && table.cardTable.IsFaceUp(card);
}

// Whether the waste may take a drop at all in this game; which card it takes is found when
// the drop is played.
bool WasteTakesCards(const Table& table) {
  return CodeOf<WasteDrops>(table, gp::WasteAutoplayA) == WasteDrops::NeighbourInSuit &&
         CodeOf<WasteTarget>(table, gp::WasteAutoplayB) != WasteTarget::Absent &&
         table.Param(gp::StockPiles) > 1;
}

bool AllEqual(const Table& table, int first, int count, int value) {
  for (int i = 0; i < count; ++i) {
    if (table.Param(first + i) != value) return false;
  }
  return true;
}

// Whether a card may go up for good once every lower card is up: the foundations start at
// the Ace and build upwards, the columns build downwards, the reserves are free cells, the
// waste takes no drops and no space fills itself (so an emptied column changes nothing else).
// Such a card can never again be a base for another card.
bool LowestCardsGoUpForGood(const Table& table) {
  constexpr int Ace = 1;
  constexpr int Upwards = 1;
  constexpr int Downwards = 0;
  constexpr int FreeCellRule = 0;
  return AllEqual(table, gp::FoundationBaseRank, GamePileCount(table, PileGroup::Foundation),
                  Ace) &&
         AllEqual(table, gp::FoundationDirection, GamePileCount(table, PileGroup::Foundation),
                  Upwards) &&
         AllEqual(table, gp::TableauDirection, GamePileCount(table, PileGroup::Tableau),
                  Downwards) &&
         AllEqual(table, gp::ReserveRule, GamePileCount(table, PileGroup::Reserve), FreeCellRule) &&
         table.Param(gp::SpaceFilling) == 0 && table.Param(gp::FoundationGroup) == 0 &&
         !WasteTakesCards(table);
}

// The lowest rank of the cards not on the foundations; 0 when every card is up.
int LowestRankInPlay(const Table& table) {
  int lowest = 0;
  for (PileGroup group : {PileGroup::Stock, PileGroup::Tableau, PileGroup::Reserve}) {
    for (int i = 0; i < GamePileCount(table, group); ++i) {
      const PileString& pile = table.piles.List(group)[static_cast<std::size_t>(i)];
      for (int k = 0; k < CardCount(pile); ++k) {
        const CardCode card = CardAt(pile, k);
        if (card <= EmptySlot) continue;
        if (lowest == 0 || CardRank(card) < lowest) lowest = CardRank(card);
      }
    }
  }
  return lowest;
}

struct Ranked {
  int priority;
  int order;  // the order of generation, so that equal priorities keep a fixed order
  SolverMove move;
};

class MoveCollector {
 public:
  MoveCollector(Table& table, const PreviousMove& previous)
      : table_(table), engine_{table, view_}, rules_(engine_), previous_(previous) {
    for (PileGroup group : {PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
      for (int i = 0; i < GamePileCount(table, group); ++i) {
        if (IsPileShown(table, {group, i})) targets_.push_back({group, i});
      }
    }
    if (WasteTakesCards(table)) targets_.push_back(TheWaste);
  }

  // A face-down top card of a column, if any: turning it up is the move.
  bool FaceDownTop(SolverMove& move) const {
    for (int i = 0; i < GamePileCount(table_, PileGroup::Tableau); ++i) {
      const CardCode top = TopCode(table_.piles.TableauList[static_cast<std::size_t>(i)]);
      if (top > EmptySlot && !table_.cardTable.IsFaceUp(top)) {
        move = {SolverMove::Kind::Click, {PileGroup::Tableau, i}, 0, {PileGroup::Tableau, i}};
        return true;
      }
    }
    return false;
  }

  void CollectDrags() {
    for (int i = 0; i < GamePileCount(table_, PileGroup::Tableau); ++i)
      FromPile({PileGroup::Tableau, i});
    for (int i = 0; i < GamePileCount(table_, PileGroup::Reserve); ++i)
      FromPile({PileGroup::Reserve, i});
    FromPile(TheWaste);
    for (int i = 0; i < GamePileCount(table_, PileGroup::Foundation); ++i) {
      const PileRef foundation{PileGroup::Foundation, i};
      if (FoundationTopLifts(table_, foundation)) FromPile(foundation);
    }
  }

  // On the circle of an unlimited stock a press leads to a position counted as this one;
  // instead every waste card of the circle is offered with the presses that bring it up.
  void CollectStock() {
    if (OnTheCircle(table_)) {
      CollectAroundTheCircle();
      return;
    }
    const bool stockLeft = !table_.piles.StockList[StockIndex].empty();
    const bool wasteLeft = !table_.piles.StockList[WasteIndex].empty();
    // A press that changes nothing (no pass left, a row refused) is found when it is played.
    if (stockLeft || wasteLeft) {
      Add(StockPriority, {SolverMove::Kind::Stock, TheStock, 0, TheStock});
    }
  }

  // A drag to a foundation of a column's or reserve's card of the lowest rank still in play,
  // where such a card goes up for good: no line is lost by playing it at once.
  bool SafeFoundationMove(SolverMove& move) const {
    if (!LowestCardsGoUpForGood(table_)) return false;
    const int lowest = LowestRankInPlay(table_);
    for (const Ranked& r : moves_) {
      // A waste card stays a choice: taking it out shifts which cards a stock turned several at
      // a time brings up.
      if (r.move.to.group != PileGroup::Foundation || r.move.depth != 0 ||
          r.move.from.group == PileGroup::Stock) {
        continue;
      }
      const CardCode card = TopCode(table_.piles.Pile(r.move.from));
      if (CardRank(card) != lowest) continue;
      move = r.move;
      return true;
    }
    return false;
  }

  void CollectAroundTheCircle() {
    Table turned = table_;
    const std::string start = table_.piles.StockList[WasteIndex];
    for (int presses = 1; presses <= CardCodeCount; ++presses) {
      ApplyMove(turned, {SolverMove::Kind::Stock, TheStock, 0, TheStock});
      if (turned.piles.StockList[WasteIndex] == start) return;  // once round
      MoveCollector there(turned, previous_);
      there.FromPile(TheWaste);
      for (Ranked& r : there.moves_) {
        r.move.presses = presses;
        Add(r.priority + StockPriority, r.move);
      }
    }
  }

  std::vector<SolverMove> Sorted() {
    std::sort(moves_.begin(), moves_.end(), [](const Ranked& a, const Ranked& b) {
      return std::pair(a.priority, -a.order) > std::pair(b.priority, -b.order);
    });
    std::vector<SolverMove> result;
    result.reserve(moves_.size());
    for (const Ranked& r : moves_) result.push_back(r.move);
    return result;
  }

 private:
  void Add(int priority, const SolverMove& move) {
    moves_.push_back({priority, static_cast<int>(moves_.size()), move});
  }

  bool ReversesPrevious(const SolverMove& move) const {
    const SolverMove& last = previous_.move;
    return previous_.plain && last.kind == SolverMove::Kind::Drag && last.from == move.to &&
           last.to == move.from && last.depth == move.depth;
  }

  // How many cards of the pile may be lifted from the top: the top card, and in columns and
  // whole-fan reserves every face-up card below it.
  int LiftDepths(PileRef pile, int count) const {
    const bool fan =
        pile.group == PileGroup::Tableau ||
        (pile.group == PileGroup::Reserve &&
         CodeOf<ReserveLifting>(table_, gp::ReserveLifting) == ReserveLifting::WholeFan);
    if (!fan) return std::min(count, 1);
    const PileString& cards = table_.piles.Pile(pile);
    int depths = 0;
    while (depths < count && FaceUp(table_, CardAt(cards, count - 1 - depths))) ++depths;
    return depths;
  }

  void FromPile(PileRef from) {
    const PileString& cards = table_.piles.Pile(from);
    const int count = CardCount(cards);
    const int depths = LiftDepths(from, count);
    for (int depth = 0; depth < depths; ++depth) {
      const int index = count - 1 - depth;
      const CardCode card = CardAt(cards, index);
      CarryCards(engine_, card, depth == 0);
      if (CanBeCarried(engine_, card)) FromCard(from, depth, index, card);
      EndCarry(engine_);
    }
  }

  void FromCard(PileRef from, int depth, int index, CardCode card) {
    const PileString& cards = table_.piles.Pile(from);
    const bool fromColumn = from.group == PileGroup::Tableau;
    const bool wholeColumn = fromColumn && index == 0;
    const bool uncovers = fromColumn && index > 0 && !FaceUp(table_, CardAt(cards, index - 1));
    int base = 0;
    if (uncovers) base += TurnsUpCard;
    if (wholeColumn) base += EmptiesColumn;
    if (from == TheWaste) base += FromWaste;
    if (from.group == PileGroup::Reserve) base += FromReserve;
    if (from.group == PileGroup::Foundation) base += FromFoundation;
    bool emptyTried[4] = {false, false, false, false};
    for (PileRef to : targets_) {
      if (to == from) continue;
      const SolverMove move{SolverMove::Kind::Drag, from, depth, to};
      if (ReversesPrevious(move)) continue;
      if (to != TheWaste && !rules_.CanDropOnPile(card, to)) continue;
      const bool empty = table_.piles.Pile(to).empty();
      int priority = base;
      if (to.group == PileGroup::Foundation) priority += ToFoundation;
      if (!empty && to.group == PileGroup::Tableau) priority += OntoCard;
      if (empty && to.group != PileGroup::Foundation) {
        bool& tried = emptyTried[static_cast<int>(to.group)];
        if (tried) priority += ToFurtherEmptyPile;
        tried = true;
        priority += to.group == PileGroup::Tableau ? ToEmptyColumn : ToEmptyReserve;
        if (wholeColumn && to.group == PileGroup::Tableau) priority += WholeColumnToEmpty;
      }
      Add(priority, move);
    }
  }

  Table& table_;
  HeadlessTableView view_;
  Engine engine_;
  BuildingRules rules_;
  const PreviousMove& previous_;
  std::vector<PileRef> targets_;
  std::vector<Ranked> moves_;
};

// Whether the move changes the table when it is played: a move offered alone must, or the
// position would be left with no move at all.
bool Changes(const Table& table, const SolverMove& move) {
  Table played = table;
  ApplyMove(played, move);
  return PositionHash(played, {}) != PositionHash(table, {});
}
}  // namespace

std::vector<SolverMove> PlayerMoves(Table& table, const PreviousMove& previous) {
  MoveCollector collector(table, previous);
  SolverMove turnUp;
  if (collector.FaceDownTop(turnUp) && Changes(table, turnUp)) return {turnUp};
  collector.CollectDrags();
  SolverMove safe;
  if (collector.SafeFoundationMove(safe) && Changes(table, safe)) return {safe};
  collector.CollectStock();
  return collector.Sorted();
}

}  // namespace quillon
