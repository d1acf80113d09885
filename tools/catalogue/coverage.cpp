#include "tools/catalogue/coverage.h"

#include <algorithm>
#include <set>
#include <utility>

#include "tools/catalogue/game_checks.h"

namespace quillon::catalogue {

namespace {

std::set<const CodeEntry*> UsedEntries(const CodeArea& area,
                                       const std::vector<GameDefinition>& games) {
  std::set<const CodeEntry*> used;
  for (const GameDefinition& game : games) {
    for (int parameter : area.parameters) {
      if (InUnusedPile(game, parameter)) continue;
      if (const CodeEntry* entry = area.Match(game.Param(parameter))) used.insert(entry);
    }
  }
  return used;
}

// The entries in value order, "other" last, whatever order the list gives them.
std::vector<const CodeEntry*> InValueOrder(const CodeArea& area) {
  std::vector<const CodeEntry*> entries;
  for (const CodeEntry& entry : area.entries) entries.push_back(&entry);
  std::stable_sort(entries.begin(), entries.end(), [](const CodeEntry* a, const CodeEntry* b) {
    return std::pair(a->other, a->low) < std::pair(b->other, b->low);
  });
  return entries;
}

std::string Labels(const CodeArea& area, const std::set<const CodeEntry*>& used, bool wanted) {
  std::string labels;
  for (const CodeEntry* entry : InValueOrder(area)) {
    if (used.contains(entry) == wanted) labels += " " + entry->label;
  }
  return labels.empty() ? " -" : labels;
}

}  // namespace

std::string CoverageReport(const KnownCodes& codes, const std::vector<GameDefinition>& games) {
  std::string report;
  for (const CodeArea& area : codes.areas) {
    const auto used = UsedEntries(area, games);
    report += area.name + ": " + std::to_string(used.size()) + " of " +
              std::to_string(area.entries.size()) + " codes used\n";
    report += "  used:" + Labels(area, used, true) + "\n";
    report += "  unused:" + Labels(area, used, false) + "\n";
  }
  return report;
}

}  // namespace quillon::catalogue
