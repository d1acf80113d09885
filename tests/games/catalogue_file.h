#pragma once
// Test helper: compiles catalogue sources given as text into a GAMES.DAT in a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tools/catalogue/catalogue_compiler.h"
#include "tools/catalogue/games_dat_writer.h"

namespace quillon::testing {

inline std::filesystem::path ScratchFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  auto folder = std::filesystem::path(::testing::TempDir()) /
                ("quillon-games-" + std::string(info->test_suite_name()) + "-" + info->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Games as source text by slug; returns the compiled games, writes <folder>/GAMES.DAT.
inline std::vector<catalogue::GameDefinition> CompileGames(
    const std::filesystem::path& folder, const std::map<std::string, std::string>& sources) {
  std::vector<std::filesystem::path> files;
  for (const auto& [slug, text] : sources) {
    files.push_back(folder / (slug + ".game"));
    WriteText(files.back(), text);
  }
  catalogue::Diagnostics diagnostics;
  const catalogue::KnownCodes noCodes;
  auto games = catalogue::CompileCatalogue(files, noCodes, diagnostics);
  EXPECT_TRUE(diagnostics.Empty()) << catalogue::FormatDiagnostic(diagnostics.List().front());
  WriteText(folder / "GAMES.DAT", catalogue::WriteGamesDat(games));
  return games;
}

}  // namespace quillon::testing
