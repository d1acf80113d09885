#pragma once
// The autoplay switch of the Game menu and its two toolbar buttons, and where it is kept:
// one switch for all games, one per game in the settings file, or on at every new deal
// ("AutoPlay_All_Games", state word 41).
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "store/profile_file.h"

namespace quillon {

namespace autoplay_mode {
inline constexpr int AllGames = 1;
inline constexpr int PerGame = 2;
inline constexpr int OnAtNewDeal = 3;
}  // namespace autoplay_mode

// Games numbered above this are the player's own; each keeps its switch under a key of its own.
inline constexpr int LastCatalogueGame = 7999;

// The per-game list of section "Autoplay", key "Games": character number + 1 is the game's;
// "N" means off, anything else (or nothing) on.
bool GameAutoplayInList(std::string_view games, int game);
// The list with the game's character set, padded with "Y" (to number + 10 characters) when it
// does not reach the game yet.
std::string WithGameAutoplay(std::string games, int game, bool on);

// The stored per-game choice and its update; false when the file could not be written.
bool StoredGameAutoplay(const ProfileFile& profile, int game);
bool StoreGameAutoplay(ProfileFile& profile, int game, bool on);

class AutoplaySwitch {
 public:
  AutoplaySwitch(Engine& engine, ProfileFile& profile);

  // Checked: the menu item's mark (and the buttons shown down). Enabled: the game offers
  // autoplay (parameter 20). Autoplay plays only when both hold.
  bool Checked() const { return checked_; }
  bool Enabled() const;
  bool On() const { return checked_ && Enabled(); }

  // The Autoplay command: inverts the switch; switched on during a game it plays at once
  // what may go up. The per-game choice is then stored for the current game.
  void Toggle();
  // At start-up with one switch for all games: the stored "AutoPlay" value.
  void AtStartUp(std::optional<bool> allGamesSetting);
  // A game was opened: with one switch per game the game's stored choice takes effect (no
  // sweep: the new deal's own autoplay follows).
  void AtGameOpened();
  // A new deal starts: in the mode that switches autoplay on at every deal it is checked.
  void AtNewDeal();
  // The game's parameters changed (a game was loaded): the engine follows the enabled state.
  void Refresh() { engine_.autoplayActive = On(); }

 private:
  int Mode() const;
  std::optional<int> CurrentGame() const;
  void SaveForCurrentGame();
  void Set(bool checked);

  Engine& engine_;
  ProfileFile& profile_;
  bool checked_ = false;
};

}  // namespace quillon
