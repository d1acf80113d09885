#pragma once
// The stock: what a click on it does in each kind of game, turning cards to the waste, turning
// the waste back over (a redeal, made on the release of the press), and dealing rows from it.
#include "engine/engine.h"
#include "engine/move_target.h"

namespace quillon {

inline constexpr char FillGapsMessage[] = "Fill in any gaps in the tableau before dealing.";

class StockRules {
 public:
  explicit StockRules(Engine& engine) : engine_(engine) {}

  // A left press on the stock (also the space key).
  void StockClick();
  // The release of a stock press: a redeal armed by the press is carried out.
  void StockRelease();
  // The pointer left the stock while it was pressed: the armed redeal is cancelled.
  void CancelStockPress();

  // Turns cards to the waste (or redeals it) or to the second waste, or asks for the game's
  // own redeal. True when something happened.
  bool RunStockAction(StockAction action);
  // Deals a row (or one card) from the stock as the target's deal action says. True when the
  // action ran.
  bool DealRow(const MoveTarget& target);

  // Whether a redeal of the waste is left in this game.
  bool PassLeft() const;

 private:
  bool Move(const MoveTarget& target);
  bool Move(StockAction action) { return Move(MoveTarget::Stock(action)); }
  bool Move(DealAction action) { return Move(MoveTarget::Deal(action)); }
  bool DealTo(PileGroup group, int index) { return Move(MoveTarget::DealTo(group, index)); }
  void TurnCards(PileRef destination);
  void RedealWaste();
  bool AnyColumnEmpty() const;
  int Columns() const;
  int Reserves() const;
  int StockCards() const;
  // Deals one card from the stock onto the pile; false when the stock is empty.
  bool DealOne(PileRef pile, bool faceDown);
  void DealToColumns(int first, int last);
  void DealRowToColumns();
  void FillEmptyColumns();
  void DealRowToReserves(int reserveLimit);
  // Tops every column up to three cards, turning the waste over when the stock runs out.
  void TopUpColumns();

  Engine& engine_;
};

}  // namespace quillon
