#pragma once
// Where the program's own files lie: beside the executable in the build tree, or in
// ../share/quillon when the program is installed.
#include <filesystem>

namespace quillon {

// The first of the candidate folders that holds GAMES.DAT or SOL.RGF; the executable's own
// folder when none does (the start-up then names the missing file in its message).
std::filesystem::path LocateProgramFolder(const std::filesystem::path& executableFolder);

}  // namespace quillon
