// quillon-previews: writes solp.dat, the choose-a-game dialog's preview of every catalogue game.
#include <iostream>
#include <string>

#include "store/replacement_file.h"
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
  if (!quillon::WriteFileReplacing(argv[2], content)) {
    std::cerr << argv[2] << ": cannot write the file\n";
    return 1;
  }
  return 0;
}
