#pragma once
// The stock: what a click on it does in each kind of game, turning cards to the waste, turning
// the waste back over (a redeal, made on the release of the press), and dealing rows from it.
#include <string_view>

#include "engine/engine.h"

namespace quillon {

// The move that refills every column from the stock, made by the stock rules and by moves.
inline constexpr std::string_view FillTableausAction = "Fill_Tableaus";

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

  // MoveCard targets beginning "Mazzo": "Mazzo_Vis" turns cards to the waste (or redeals),
  // other "Mazzo" targets turn cards to the second waste. True when something happened.
  bool StockAction(std::string_view target);
  // The deal actions ("Add_Tableaus", "Add_Tableau_"NN, "Add_Tableaus_Last", "Fill_Tableaus",
  // "Add_Reserves", "Add_Reserve_"N). True when the action ran.
  bool DealRow(std::string_view action);

  // Whether a redeal of the waste is left in this game.
  bool PassLeft() const;

 private:
  bool Move(std::string_view target);
  void TurnCards(PileRef destination);
  void RedealWaste();
  bool AnyColumnEmpty() const;
  int Columns() const;
  int Reserves() const;
  int StockCards() const;
  // Deals one card from the stock onto the pile; false when the stock is empty.
  bool DealOne(PileRef pile, bool faceDown);
  void DealToColumns(int first, int last);
  // Tops every column up to three cards, turning the waste over when the stock runs out.
  void TopUpColumns();

  Engine& engine_;
};

}  // namespace quillon
