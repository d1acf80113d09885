#include "app/program_folder.h"

#include <system_error>

namespace quillon {

std::filesystem::path LocateProgramFolder(const std::filesystem::path& executableFolder) {
  const std::filesystem::path candidates[] = {executableFolder,
                                              executableFolder / ".." / "share" / "quillon"};
  for (const auto& folder : candidates) {
    std::error_code error;
    if (std::filesystem::exists(folder / "GAMES.DAT", error) ||
        std::filesystem::exists(folder / "SOL.RGF", error)) {
      return std::filesystem::weakly_canonical(folder, error);
    }
  }
  return executableFolder;
}

}  // namespace quillon
