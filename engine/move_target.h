#pragma once
// Where MoveCard sends a card: onto a pile, or one of the stock's named actions and deals.
// Pile names appear only where the engine meets the outside (catalogue, scripts, dumps).
#include "core/pile_lists.h"

namespace quillon {

// What a press on the stock asks for.
enum class StockAction {
  TurnToWaste,        // cards go to the waste, or the waste is turned back over
  TurnToSecondWaste,  // cards go to the second waste
  GameRedeal,         // the game's own redeal
};

// The rows a stock deals onto the columns and reserves.
enum class DealAction {
  AddTableaus,      // one card to every column that takes one from the stock
  AddTableausLast,  // one card to every column, in order, while the stock lasts
  AddTableau,       // one card to one column
  FillTableaus,     // one card to every empty column
  AddReserves,      // one card to every reserve that takes one
  AddReserve,       // one card to one reserve
};

struct MoveTarget {
  enum class Kind { Pile, Stock, Deal };
  Kind kind = Kind::Pile;
  PileRef pile{PileGroup::Stock, StockIndex};  // Kind::Pile; for AddTableau and AddReserve too
  bool byAutoplay = false;                     // a foundation move that autoplay makes
  StockAction stock = StockAction::TurnToWaste;
  DealAction deal = DealAction::AddTableaus;

  static MoveTarget To(PileRef pile) { return {Kind::Pile, pile}; }
  static MoveTarget ByAutoplay(PileRef foundation) { return {Kind::Pile, foundation, true}; }
  static MoveTarget Stock(StockAction action) {
    MoveTarget t;
    t.kind = Kind::Stock;
    t.stock = action;
    return t;
  }
  static MoveTarget Deal(DealAction action) {
    MoveTarget t;
    t.kind = Kind::Deal;
    t.deal = action;
    return t;
  }
  // One card to column or reserve `index` (from 0).
  static MoveTarget DealTo(PileGroup group, int index) {
    MoveTarget t =
        Deal(group == PileGroup::Reserve ? DealAction::AddReserve : DealAction::AddTableau);
    t.pile = {group, index};
    return t;
  }
};

}  // namespace quillon
