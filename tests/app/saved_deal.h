#pragma once
// A fresh deal of a game, written as the game a start resumes: tests begin with a known deal.
#include <filesystem>

namespace quillon::test {

bool WriteSavedDeal(const std::filesystem::path& programFolder,
                    const std::filesystem::path& dataFolder, int game, long long dealNumber);

}  // namespace quillon::test
