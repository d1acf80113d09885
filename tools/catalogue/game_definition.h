#pragma once
// A game as its source files define it, after following its "extends" chain.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game_params.h"
#include "tools/catalogue/diagnostics.h"
#include "tools/catalogue/source_file.h"

namespace quillon::catalogue {

inline constexpr int HighestGameNumber = 799;
inline constexpr int HighestTypeCode = 999;
inline constexpr std::size_t LongestName = 50;

// A catalogue field and where it was given; an empty file means not given.
template <typename T>
struct Given {
  T value{};
  Location where;
  bool IsSet() const { return !where.file.empty(); }
};

struct GameDefinition {
  std::string sourceFile;  // the file of the game itself (not of its bases)
  Given<int> number;
  Given<std::string> name;
  Given<int> type;
  Given<bool> wideScreen;
  Given<char> newMark{' ', {}};
  Given<bool> available{true, {}};
  GameParams params{};
  // Where each parameter was set; unset parameters are 0.
  std::array<Location, GameParamCount> origins{};

  int Param(int parameter) const { return params[static_cast<std::size_t>(parameter)]; }
  // Where a whole-game fault is reported: the game's "number" line, else its first line.
  Location Anchor() const;
  // Where a parameter fault is reported: where it was set, else the anchor.
  Location Origin(int parameter) const;
};

// Reads source files and follows "extends"; each file is read once however many games share it.
class SourceResolver {
 public:
  explicit SourceResolver(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}
  // Nothing when the file or one of its bases cannot be read or makes a cycle (reported).
  std::optional<GameDefinition> Resolve(const std::filesystem::path& file);

 private:
  std::optional<GameDefinition> Start(const SourceFile& source, const std::filesystem::path& file);
  void Apply(const SourceFile& source, GameDefinition& game);

  Diagnostics& diagnostics_;
  std::map<std::string, std::optional<GameDefinition>> resolved_;
  std::vector<std::string> chain_;
};

}  // namespace quillon::catalogue
