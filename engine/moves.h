#pragma once
// Every change that play makes to the piles goes through MoveCard: a card (for a carried run,
// the card at its base) and a target, either a pile or a named action of the stock.
#include "engine/engine.h"
#include "engine/move_target.h"

namespace quillon {

// No move is made yet in a game whose first move must take a column's card to a foundation.
bool FirstMoveGateClosed(const Table& table);

class Moves {
 public:
  explicit Moves(Engine& engine) : engine_(engine) {}

  // Moves the card (or the run from it) to the target; one history step for everything the
  // move sets off. True when something moved.
  bool MoveCard(CardCode card, const MoveTarget& target);

  // Turns a card face up where it lies (a history step of its own).
  void FaceUpCard(CardCode card);
  // Turns up every face-down top card of the columns, as part of the move before it.
  bool AutoFaceUp();
  // Moves a finished thirteen-card sequence of the column to the first empty sequence
  // foundation, as part of the move before it.
  void RemoveCompleteSequence(int column);

 private:
  bool MoveToPile(CardCode card, PileRef target, bool byAutoplay);
  void ToFoundation(CardCode card, int foundation, bool byAutoplay);
  void ToTableau(CardCode card, int column, int sourceColumn);
  void ToPile(CardCode card, PileRef target);
  void PlaySoundIf(Field option, const char* sound);
  void AfterMove(bool moved, bool fromTableau);
  bool SequenceQualifies(int column, int destination) const;

  Engine& engine_;
};

}  // namespace quillon
