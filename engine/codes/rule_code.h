#pragma once
// A pile's rule code (foundations: parameters 87..102, columns: 215..254): the suit relation
// of its building, or a rule of its own. The general relations double as the relation the
// building rule applies.
namespace quillon {

enum class RuleCode : int {
  InSuit = 0,               // IS
  SameColour = 1,           // BC
  AnySuit = 2,              // RS
  AlternateColour = 3,      // AC
  NoBuilding = 4,           // the pile only gives cards
  Closed = 5,               // refuses every card, like NoBuilding
  EmptyOnly = 6,            // refuses every card on a non-empty pile
  EmptyWhenStockEmpty = 7,  // the player fills it only when it and the stock are empty
  AnySuitAlias = 8,
  QueenOnEmpty = 10,  // foundation: only a Queen, on an empty foundation
  InSuitNoQueenOnKingOrJack = 11,
  WholeDeck = 20,             // foundation: up with wrap, any suit, at most 52 cards
  NoAceBelowTableauTop = 22,  // foundation: no Ace; a column top of the suit must be higher
  Uncapped = 29,              // foundation: the capacity does not apply
  SingleOnCards = 34,         // column: only a single card goes on cards
  ClosedA = 113,
  BuildWhenStockEmpty = 129,  // column 1's code switches the drop message on
  ClosedB = 138,
  ClosedC = 139,
};

}  // namespace quillon
