#pragma once
// Every change that play makes to the piles goes through MoveCard: a card (for a carried run,
// the card at its base) and a target, either a pile name or a named action of the stock.
#include <string_view>

#include "engine/engine.h"

namespace quillon {

// Where a card was taken from.
enum class SourceKind : int {
  Stock = 1,
  Waste = 2,
  SecondWaste = 3,
  Tableau = 4,
  Foundation = 5,
  Reserve = 6,
  NotFound = 255,
};

class Moves {
 public:
  explicit Moves(Engine& engine) : engine_(engine) {}

  // Targets: "Dest"NN, "Dest_Autoplay"NN, "Fila"NN, "Appogg"NN, "Waste" (the second waste),
  // "Stock02" (the waste), the stock actions beginning "Mazzo" and the deals "Add_Tableaus",
  // "Add_Tableau_"NN, "Add_Tableaus_Last", "Fill_Tableaus", "Add_Reserves", "Add_Reserve_"N.
  // True when something moved.
  bool MoveCard(CardCode card, std::string_view target);

  // Deletes the card from the first pile holding it (waste, columns, foundations, stock,
  // second waste, reserves); BlankCard leaves an empty slot in its place instead.
  SourceKind RemoveCard(CardCode card);
  SourceKind BlankCard(CardCode card);
  // Turns a card face up where it lies (a history step of its own).
  void FaceUpCard(CardCode card);
  // Turns up every face-down top card of the columns, as part of the move before it.
  bool AutoFaceUp();
  // Moves a finished thirteen-card sequence of the column to the first empty sequence
  // foundation.
  void RemoveCompleteSequence(int column);

 private:
  bool MovePileTarget(CardCode card, PileRef target, bool byAutoplay);
  void ToFoundation(CardCode card, int foundation, bool byAutoplay);
  void ToTableau(CardCode card, int column, int sourceColumn);
  void ToPile(CardCode card, PileRef target);
  void PlaySoundIf(Field option, const char* sound);
  void AfterMove(bool moved, bool fromTableau);
  bool SequenceQualifies(int column, int destination) const;

  Engine& engine_;
};

}  // namespace quillon
