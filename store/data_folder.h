#pragma once
// The per-user folder that holds every file the program writes (Cfg.dat, statistics, players),
// and the files the program keeps in its own folder: "sol_fold.dat", which remembers the data
// folder, and the version marker.
#include <filesystem>
#include <string>

#include "core/message_sink.h"

namespace quillon {

// Where the desktop keeps per-user data: $XDG_DATA_HOME, else $HOME/.local/share.
struct UserFolders {
  std::string xdgDataHome;
  std::string home;
  static UserFolders FromEnvironment();
};

// The folder holding GAMES.DAT and SOL.RGF. An installed program's folder is not writable; then
// nothing is written there and the default data folder is used without a message.
struct ProgramFolder {
  std::filesystem::path path;
  bool writable = false;
  static ProgramFolder At(std::filesystem::path path);
};

inline constexpr std::string_view DefaultDataFolderMarker = "[Default Data Folder]";

// The per-user default: the desktop's data folder + "Quillon/", or the program's "Data/" folder
// when the user has no home.
std::filesystem::path DefaultDataFolder(const ProgramFolder& program, const UserFolders& user);

// Reads (and on first run writes) "sol_fold.dat" and returns the data folder, ending in "/";
// the folder is created with its parents when missing (a failure is left to later writes).
// Temporary files that killed saves left in it are removed.
std::filesystem::path FindDataFolder(const ProgramFolder& program, const UserFolders& user,
                                     MessageSink& messages);

// Writes "SOLV1000.DAT" beside the program when it is not there yet.
void WriteVersionMarker(const ProgramFolder& program);

}  // namespace quillon
