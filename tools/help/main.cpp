// quillon-help: checks that every catalogue game has its rules page and writes the help folder
// (one page per game, named by its help context number, and the contents).
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "store/replacement_file.h"
#include "tools/catalogue/catalogue_compiler.h"
#include "tools/help/help_pages.h"

int main(int argc, char** argv) {
  using namespace quillon;
  if (argc < 4 || std::string(argv[1]) != "--out") {
    std::cerr << "usage: quillon-help --out FOLDER FILE.game|FOLDER...\n";
    return 2;
  }
  const std::filesystem::path out = argv[2];
  catalogue::Diagnostics diagnostics;
  const auto files =
      catalogue::ExpandInputs(std::vector<std::string>(argv + 3, argv + argc), diagnostics);
  const auto pages = help::CollectRulesPages(files, diagnostics);
  for (const auto& diagnostic : diagnostics.List())
    std::cerr << catalogue::FormatDiagnostic(diagnostic) << '\n';
  if (!diagnostics.Empty()) return 1;
  std::error_code error;
  std::filesystem::create_directories(out, error);
  for (const auto& [name, content] : help::HelpFiles(pages)) {
    if (!WriteFileReplacing(out / name, content)) {
      std::cerr << (out / name).string() << ": cannot write the file\n";
      return 1;
    }
  }
  return 0;
}
