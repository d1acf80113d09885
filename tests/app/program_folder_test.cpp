// Where the program finds GAMES.DAT and SOL.RGF: beside itself in the build tree, in
// share/quillon when installed.
#include "app/program_folder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

namespace quillon {
namespace {

TEST(LocateProgramFolder, BuildTreeInstalledTreeAndNeither) {
  QTemporaryDir root;
  const std::filesystem::path base = root.path().toStdString();
  const std::filesystem::path bin = base / "bin";
  const std::filesystem::path share = base / "share" / "quillon";
  std::filesystem::create_directories(bin);
  std::filesystem::create_directories(share);
  // Nothing anywhere: the program's own folder, where the start-up message will look.
  EXPECT_EQ(LocateProgramFolder(bin), bin);

  std::ofstream(share / "SOL.RGF") << "x";
  EXPECT_EQ(LocateProgramFolder(bin), std::filesystem::canonical(share));

  // Files beside the program win over an installed copy.
  std::ofstream(bin / "GAMES.DAT") << "x";
  EXPECT_EQ(LocateProgramFolder(bin), std::filesystem::canonical(bin));
}

}  // namespace
}  // namespace quillon
