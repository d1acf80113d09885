// Building a library again from the same sources gives the same bytes.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/tools/art/art_fixture.h"

namespace quillon::art {
namespace {

QByteArray Build(const QString& library, const QString& folder) {
  QProcess builder;
  builder.start(
      QUILLON_TEST_ARTBUILD,
      {"--manifest", QString(QUILLON_TEST_ART_DIR) + "/manifest.tsv", "--art", QUILLON_TEST_ART_DIR,
       "--decks", QUILLON_TEST_DECKS, "--icons", QUILLON_TEST_ICONS, "--sounds",
       QUILLON_TEST_SOUNDS, "--library", library, "--stage", folder + "/stage", "--threads", "2"});
  if (!builder.waitForFinished(60000) || builder.exitCode() != 0) {
    ADD_FAILURE() << builder.readAllStandardError().toStdString();
    return {};
  }
  QProcess rcc;
  rcc.start(QUILLON_TEST_RCC, {"--binary", "--format-version", "1", "--no-compress",
                               folder + "/stage/library.qrc", "-o", folder + "/out.rgf"});
  if (!rcc.waitForFinished(60000) || rcc.exitCode() != 0) {
    ADD_FAILURE() << rcc.readAllStandardError().toStdString();
    return {};
  }
  QFile out(folder + "/out.rgf");
  return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

// The main library holds a picture of every maker (deck cards with embedded pictures, SVG
// backs, markers, icons, cursors, generated backgrounds) and the sounds. It is built once more
// here and must come out byte for byte as the build made it.
TEST(DeterministicBuild, SameSourcesGiveSameBytes) {
  QTemporaryDir folder;
  const QByteArray again = Build("SOL.RGF", folder.path());
  ASSERT_FALSE(again.isEmpty());
  QFile built(LibraryPath("SOL.RGF"));
  ASSERT_TRUE(built.open(QIODevice::ReadOnly));
  EXPECT_TRUE(built.readAll() == again) << "a second build of SOL.RGF differs from the first";
}

}  // namespace
}  // namespace quillon::art
