#pragma once
// Whether a card may be put on a pile: the general building rule shared by all games, the
// rules of foundation groups, and the engine's own placing of a card on the first foundation
// that takes it.
#include "engine/engine.h"

namespace quillon {

// One question to the building rule. An empty destination is given as 0 or -1.
struct PlacementQuery {
  CardCode destTop = 0;  // the destination's top card
  CardCode card = 0;     // the bottom card of what is placed
  int base = 0;          // what may start the empty destination
  int firstBase = 0;     // normally the base rank of the first foundation
  int direction = 0;
  int ruleCode = 0;
  bool isFoundation = false;
  bool wrapFlag = false;  // the column's wrap mode is above 0
  int pileIndex = 0;      // the destination's index from 0
  bool byPlayer = false;  // false when the engine places cards itself
};

class BuildingRules {
 public:
  explicit BuildingRules(const Engine& engine) : engine_(engine) {}

  bool CanPlaceCard(const PlacementQuery& query) const;
  // An Ace, King or 2 may start a foundation of the group whose base is `letter` only while
  // the group stays balanced in colour (and, for the distinct-suit letters, in suit).
  bool FoundationGroupRule(int letter, CardCode card) const;
  // The top cards of foundations a..d, with the card in place of `target`, show no suit twice.
  bool FoundationSuitsDistinct(int a, int b, int c, int d, int target, CardCode card) const;
  // The started foundations alternate in colour and the card keeps that pattern at `target`.
  bool FoundationColoursAlternate(CardCode card, int target) const;
  // Tries foundations first..last (last -1: all) in order and plays the card onto the first
  // that takes it. True when the card moved.
  bool PlaceOnFirstFoundation(CardCode card, int first, int last);

  // Whether the carried card (alone, or the run from it) may be dropped on the foundation,
  // column or reserve; the stock group and piles the game lacks: false.
  bool CanDropOnPile(CardCode card, PileRef pile) const;
  bool CanDropOnFoundation(int foundation, CardCode card) const;
  bool CanDropOnTableau(int column, CardCode card) const;
  bool CanDropOnReserve(int reserve, CardCode card) const;
  // Whether the run from `card` is in the order the game asks for, by the rules of `column`.
  bool CheckRunOrder(CardCode card, int column) const;
  // Whether the run from `card` is short enough for the free cells and spaces.
  bool MaxRunLength(CardCode card, bool toEmptyColumn) const;
  // A card at an open end of its row of columns or reserves.
  bool IsOpenEndCard(CardCode card) const;

  // The query for placing `card` on foundation `foundation` with its own rule parameters.
  PlacementQuery FoundationQuery(int foundation, CardCode card, int firstBase, bool byPlayer) const;

 private:
  bool StockGateRefuses(const PlacementQuery& query) const;
  bool AcceptsOnEmptyPile(const PlacementQuery& query) const;
  bool AcceptsOnCard(const PlacementQuery& query, int suitRelation) const;
  bool PassesFoundationEpilogue(const PlacementQuery& query) const;
  bool MatchesEveryStartedFoundation(CardCode card) const;
  bool AnyFoundationStarted() const;
  bool AnyReserveHoldsCards() const;
  bool BuildsWithoutWrap(const PlacementQuery& query) const;
  int FoundationCount() const;
  int EmptyColumns() const;
  int EmptyReserves() const;

  const Engine& engine_;
};

// True when a card code stands for no card (an empty pile is given as 0 or -1).
bool IsNoCard(CardCode code);

}  // namespace quillon
