// quillon-previews: writes solp.dat, the choose-a-game dialog's preview of every catalogue game.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/previews/preview_pieces.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: quillon-previews GAMES.DAT solp.dat\n";
    return 2;
  }
  std::string content;
  if (auto failure = quillon::WritePreviewFile(argv[1], content)) {
    std::cerr << argv[1] << ": " << *failure << '\n';
    return 1;
  }
  // Written beside the target and renamed over it, so a failed run never leaves half a file.
  const std::filesystem::path target = argv[2];
  const std::filesystem::path temporary = target.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!(out << content) || !out.flush()) {
      std::cerr << temporary.string() << ": cannot write the file\n";
      return 1;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::cerr << target.string() << ": " << error.message() << '\n';
    return 1;
  }
  return 0;
}
