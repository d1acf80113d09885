#include "tools/catalogue/catalogue_compiler.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "tools/catalogue/game_checks.h"

namespace quillon::catalogue {

namespace {

constexpr std::string_view kGameExtension = ".game";

void AddFolder(const std::string& folder, std::vector<std::filesystem::path>& files,
               Diagnostics& diagnostics) {
  std::vector<std::filesystem::path> found;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() == kGameExtension && it->is_regular_file(error))
      found.push_back(it->path());
  }
  if (error) diagnostics.Add({folder, 0}, "cannot read the folder");
  if (!error && found.empty()) diagnostics.Add({folder, 0}, "the folder holds no .game files");
  std::sort(found.begin(), found.end());
  files.insert(files.end(), found.begin(), found.end());
}

std::string At(const Location& where) { return where.file + ":" + std::to_string(where.line); }

// `games` is in number order, so a number used twice stands next to its first use.
void CheckUniqueNumbers(const std::vector<GameDefinition>& games, Diagnostics& diagnostics) {
  for (std::size_t i = 1; i < games.size(); ++i) {
    const GameDefinition& first = games[i - 1];
    const GameDefinition& second = games[i];
    if (first.number.value != second.number.value) continue;
    diagnostics.Add(second.Anchor(), "game number " + std::to_string(second.number.value) +
                                         " is already used by " + At(first.number.where));
  }
}

// Names are looked up without regard to case, so two names that differ only in case clash.
void CheckUniqueNames(const std::vector<GameDefinition>& games, Diagnostics& diagnostics) {
  std::map<std::string, const GameDefinition*> seen;
  for (const GameDefinition& game : games) {
    std::string key = game.name.value;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto [it, fresh] = seen.emplace(key, &game);
    if (fresh) continue;
    diagnostics.Add(game.name.where, "the name '" + game.name.value + "' is already used by " +
                                         At(it->second->name.where));
  }
}

}  // namespace

std::vector<std::filesystem::path> ExpandInputs(const std::vector<std::string>& inputs,
                                                Diagnostics& diagnostics) {
  std::vector<std::filesystem::path> files;
  for (const std::string& input : inputs) {
    std::error_code error;
    if (std::filesystem::is_directory(input, error)) {
      AddFolder(input, files, diagnostics);
    } else if (std::filesystem::path(input).extension() == kGameExtension) {
      files.emplace_back(input);
    } else {
      diagnostics.Add({input, 0}, "not a .game file or a folder");
    }
  }
  // A file named twice (alone and through its folder) is one game.
  std::vector<std::filesystem::path> unique;
  for (const auto& file : files) {
    if (std::find(unique.begin(), unique.end(), file.lexically_normal()) == unique.end()) {
      unique.push_back(file.lexically_normal());
    }
  }
  return unique;
}

std::vector<GameDefinition> CompileCatalogue(const std::vector<std::filesystem::path>& files,
                                             const KnownCodes& codes, Diagnostics& diagnostics) {
  SourceResolver resolver(diagnostics);
  std::vector<GameDefinition> games;
  for (const std::filesystem::path& file : files) {
    auto game = resolver.Resolve(file);
    if (!game) continue;
    CheckGame(*game, codes, diagnostics);
    if (game->number.IsSet() && game->name.IsSet() && game->type.IsSet())
      games.push_back(std::move(*game));
  }
  std::stable_sort(games.begin(), games.end(),
                   [](const GameDefinition& a, const GameDefinition& b) {
                     return a.number.value < b.number.value;
                   });
  CheckUniqueNumbers(games, diagnostics);
  CheckUniqueNames(games, diagnostics);
  return games;
}

}  // namespace quillon::catalogue
