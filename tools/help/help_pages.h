#pragma once
// The program's help: one rules page per catalogue game, written beside the game's source as
// <slug>.html, and a contents page that lists them by the choose-a-game dialog's type groups.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/catalogue/diagnostics.h"
#include "tools/catalogue/game_definition.h"

namespace quillon::help {

// The file name of a game's page in the help folder: the help context number (game + 3000).
std::string RulesPageFileName(int gameNumber);
inline constexpr std::string_view ContentsFileName = "contents.html";

struct RulesPage {
  int gameNumber = 0;
  std::string name;
  int type = 0;
  std::string body;  // the page as written, an HTML fragment opening with its <h1>
};

// The offered games of `gameFiles` and their pages; a game without a page, a page without its
// title and a page that belongs to no game are reported with file and line.
std::vector<RulesPage> CollectRulesPages(const std::vector<std::filesystem::path>& gameFiles,
                                         catalogue::Diagnostics& diagnostics);

// The files of the help folder: file name -> content.
std::map<std::string, std::string> HelpFiles(const std::vector<RulesPage>& pages);

}  // namespace quillon::help
