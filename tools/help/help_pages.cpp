#include "tools/help/help_pages.h"

#include <algorithm>
#include <set>

#include "games/game_types.h"
#include "store/replacement_file.h"

namespace quillon::help {

namespace {
constexpr int RulesContextBase = 3000;
constexpr std::string_view PageExtension = ".html";

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Document(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Escaped(title) +
         "</title></head>\n<body>\n" + body + "\n<p><a href=\"" + std::string(ContentsFileName) +
         "\">All games</a></p>\n</body></html>\n";
}

// The line of the first "<h1>", 0 when there is none.
int TitleLine(const std::string& body) {
  const std::size_t at = body.find("<h1>");
  if (at == std::string::npos) return 0;
  return 1 + static_cast<int>(
                 std::count(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

std::string GroupCaption(int type) {
  const auto row = FindGameType(type);
  if (!row || row->caption.empty()) return "Other games";
  return std::string(row->caption);
}
}  // namespace

std::string RulesPageFileName(int gameNumber) {
  return std::to_string(gameNumber + RulesContextBase) + std::string(PageExtension);
}

std::vector<RulesPage> CollectRulesPages(const std::vector<std::filesystem::path>& gameFiles,
                                         catalogue::Diagnostics& diagnostics) {
  catalogue::SourceResolver resolver(diagnostics);
  std::vector<RulesPage> pages;
  std::set<std::filesystem::path> folders;
  std::set<std::filesystem::path> used;
  for (const auto& file : gameFiles) {
    folders.insert(file.parent_path());
    const auto game = resolver.Resolve(file);
    if (!game || !game->available.value) continue;
    std::filesystem::path page = file;
    page.replace_extension(PageExtension);
    used.insert(page.lexically_normal());
    RulesPage rules{game->number.value, game->name.value, game->type.value, {}};
    if (!ReadWholeFile(page, rules.body)) {
      diagnostics.Add(game->Anchor(),
                      "'" + game->name.value + "' has no rules page: write " + page.string());
      continue;
    }
    if (TitleLine(rules.body) == 0) {
      diagnostics.Add({page.string(), 1}, "the rules page has no <h1> title");
      continue;
    }
    pages.push_back(std::move(rules));
  }
  // A page whose game was renamed or removed would never be shown.
  for (const auto& folder : folders) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      const auto path = it->path().lexically_normal();
      if (path.extension() != PageExtension || used.contains(path)) continue;
      std::filesystem::path source = path;
      source.replace_extension(".game");
      if (std::filesystem::exists(source, error)) continue;  // a game not offered keeps its page
      diagnostics.Add({path.string(), 1},
                      "a rules page for no game (no " + source.filename().string() + ")");
    }
  }
  std::sort(pages.begin(), pages.end(),
            [](const RulesPage& a, const RulesPage& b) { return a.name < b.name; });
  return pages;
}

std::map<std::string, std::string> HelpFiles(const std::vector<RulesPage>& pages) {
  std::map<std::string, std::string> files;
  for (const RulesPage& page : pages) {
    files[RulesPageFileName(page.gameNumber)] = Document(page.name, page.body);
  }
  // The contents, grouped as the dialog groups the games by type.
  std::string body = "<h1>Quillon 2004: the rules of the games</h1>\n";
  body +=
      "<p>Choose a game for its rules. In the program, F1 shows the rules of the game on the "
      "table.</p>\n";
  // The groups in the order of the dialog's group tree, games of other types last.
  std::vector<std::pair<std::string, std::vector<const RulesPage*>>> groups;
  for (const GameType& type : GameTypes) {
    if (!type.caption.empty()) groups.push_back({std::string(type.caption), {}});
  }
  groups.push_back({"Other games", {}});
  for (const RulesPage& page : pages) {
    const std::string caption = GroupCaption(page.type);
    for (auto& group : groups) {
      if (group.first == caption) group.second.push_back(&page);
    }
  }
  for (const auto& [caption, members] : groups) {
    if (members.empty()) continue;
    body += "<h2>" + Escaped(caption) + "</h2>\n<ul>\n";
    for (const RulesPage* page : members) {
      body += "<li><a href=\"" + RulesPageFileName(page->gameNumber) + "\">" + Escaped(page->name) +
              "</a></li>\n";
    }
    body += "</ul>\n";
  }
  files[std::string(ContentsFileName)] = Document("Contents", body);
  return files;
}

}  // namespace quillon::help
