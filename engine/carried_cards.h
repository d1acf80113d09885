#pragma once
// The cards the player carries: the card at the base, the run above it, and whether the run
// may be lifted at all.
#include <vector>

#include "engine/engine.h"

namespace quillon {

// The card and every card above it, bottom first, from the tableau column or else the reserve
// that holds it; empty when the card lies in neither.
std::vector<CardCode> LiftedRun(const Table& table, CardCode card);

// Starts carrying: the card alone, or the run from it (the engine's carry record).
void CarryCards(Engine& engine, CardCode card, bool singleCard);
// Nothing is carried any more.
void EndCarry(Engine& engine);

// Whether the foundation's top card may be taken back by the player.
bool FoundationTopLifts(const Table& table, PileRef foundation);

// Whether the run from the card may be lifted under the game's run-carrying rule.
bool CanLiftRun(const Engine& engine, CardCode card, bool toEmptyColumn);

}  // namespace quillon

namespace quillon {

// Whether the card (alone, or the run from it when the engine's single-card switch is off)
// is one the player could have lifted: a face-up top card of the waste, a column, a reserve or
// a foundation whose cards may be taken back, or a face-up run in building order.
bool CanBeCarried(const Engine& engine, CardCode card);

}  // namespace quillon
