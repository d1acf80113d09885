// quillon-catalogue: compiles the catalogue sources (*.game) into GAMES.DAT, lists the games or
// reports which known codes they use.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/catalogue/catalogue_compiler.h"
#include "tools/catalogue/coverage.h"
#include "tools/catalogue/games_dat_writer.h"

namespace {

using namespace quillon::catalogue;

constexpr int kSourceFaults = 1;
constexpr int kUsageFault = 2;

constexpr const char* kUsage =
    "usage: quillon-catalogue [--codes FILE] (--out GAMES.DAT | --list | --coverage) "
    "FILE.game|FOLDER...\n";

struct Options {
  std::string out;
  std::string codes = QUILLON_KNOWN_CODES;
  bool list = false;
  bool coverage = false;
  std::vector<std::string> inputs;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool takesValue = arg == "--out" || arg == "--codes";
    if (takesValue && i + 1 >= argc) return false;
    if (arg == "--out") {
      options.out = argv[++i];
    } else if (arg == "--codes") {
      options.codes = argv[++i];
    } else if (arg == "--list") {
      options.list = true;
    } else if (arg == "--coverage") {
      options.coverage = true;
    } else if (arg.starts_with("--")) {
      return false;
    } else {
      options.inputs.push_back(arg);
    }
  }
  return !options.inputs.empty() && (!options.out.empty() || options.list || options.coverage);
}

// Written beside the target and renamed over it, so a failed run never leaves half a file.
bool WriteFile(const std::filesystem::path& path, const std::string& content) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!(out << content) || !out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

void PrintList(const std::vector<GameDefinition>& games) {
  for (const GameDefinition& game : games)
    std::cout << game.number.value << '\t' << game.name.value << '\n';
}

int Compile(const Options& options) {
  Diagnostics diagnostics;
  const auto codes = ReadKnownCodes(options.codes, diagnostics);
  const auto files = ExpandInputs(options.inputs, diagnostics);
  const auto games =
      codes ? CompileCatalogue(files, *codes, diagnostics) : std::vector<GameDefinition>{};
  for (const Diagnostic& diagnostic : diagnostics.List())
    std::cerr << FormatDiagnostic(diagnostic) << '\n';
  if (!diagnostics.Empty()) return kSourceFaults;
  if (options.list) PrintList(games);
  if (options.coverage) std::cout << CoverageReport(*codes, games);
  if (!options.out.empty() && !WriteFile(options.out, WriteGamesDat(games))) {
    std::cerr << options.out << ": cannot write the file\n";
    return kSourceFaults;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << kUsage;
    return kUsageFault;
  }
  // A fault of the system (a file system error) ends the run with its text, never a crash.
  try {
    return Compile(options);
  } catch (const std::exception& error) {
    std::cerr << "quillon-catalogue: " << error.what() << '\n';
    return kSourceFaults;
  }
}
