#pragma once
// Automatic moves: cards the foundations accept go up by themselves while autoplay is on, and
// empty columns (and in some games empty reserves) are filled by the game's own space rule.
#include <chrono>
#include <functional>

#include "engine/engine.h"

namespace quillon {

// Fills the spaces the game refills, by its space rule. Fills are part of the move before
// them: the history keeps no step of their own. True when a card went into a space.
bool FillSpaces(Engine& engine);

// The dealt table is on the screen: from now on autoplay may play. The window says so once it
// has drawn the deal; the headless player as soon as the deal is made.
void DealShown(Engine& engine);

// With autoplay on (and a dealt table drawn, and a game in progress) plays every card that a
// foundation accepts from the reserves, the waste and the columns, until nothing more goes up
// or the game ends. True if a card moved.
bool FinishingSweep(Engine& engine);

// What follows every release of the pointer on the table, whether or not a card moved: the
// spaces are filled once, then with autoplay on sweeps and fills repeat while cards go up.
void PlayAutomaticMoves(Engine& engine);

// After a new deal the player first sees the table for a moment before autoplay starts.
inline constexpr std::chrono::milliseconds AutoplayAfterDealPause{800};
using AutoplayPause = std::function<void(std::chrono::milliseconds)>;
// The automatic moves after a new deal, with autoplay on: the pause (the window keeps
// processing its messages during it), then sweeps and fills while cards go up.
void AutoplayAfterDeal(Engine& engine, const AutoplayPause& pause);

}  // namespace quillon
