#pragma once
// What renaming or deleting a player changes in the files kept per player (the statistics).
// The players dialog calls it; the program wires the statistics files behind it.
#include <functional>
#include <string>

namespace quillon {

class PlayerFilesUpdater {
 public:
  virtual ~PlayerFilesUpdater() = default;
  // The player's name throughout the files; `progress` shows how far it got ("0", "1" ...).
  // False when a file could not be changed (the updater has shown why).
  virtual bool RenamePlayer(const std::string& oldName, const std::string& newName,
                            const std::function<void(const std::string&)>& progress) = 0;
  // The player's statistics reset for every game and his lines removed from the log.
  virtual bool DeletePlayer(const std::string& name) = 0;
};

// While the program keeps no statistics files there is nothing a name must be carried into.
class NoPlayerFiles : public PlayerFilesUpdater {
 public:
  bool RenamePlayer(const std::string&, const std::string&,
                    const std::function<void(const std::string&)>& progress) override {
    progress("0");
    return true;
  }
  bool DeletePlayer(const std::string&) override { return true; }
};

}  // namespace quillon
