// The built libraries hold exactly what the manifest lists, at the stated sizes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtEndian>

#include "tests/tools/art/art_fixture.h"

namespace quillon::art {
namespace {

class LibraryContents : public testing::TestWithParam<QString> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OpenLibraries()) << "a library under " << QUILLON_TEST_OUTPUT_DIR
                                 << " cannot be opened";
  }
};

TEST_P(LibraryContents, HoldsExactlyTheManifestEntries) {
  const QString library = GetParam();
  QSet<QString> listed;
  for (const auto& row : TheManifest().RowsOf(library)) listed.insert(EntryFileName(row));
  const QStringList entries = QDir(":" + LibraryRoot(library)).entryList(QDir::Files);
  const QSet<QString> held(entries.begin(), entries.end());
  for (const QString& name : listed - held)
    ADD_FAILURE() << library.toStdString() << " lacks " << name.toStdString();
  for (const QString& name : held - listed)
    ADD_FAILURE() << library.toStdString() << " holds unlisted " << name.toStdString();
  EXPECT_FALSE(listed.isEmpty());
}

TEST_P(LibraryContents, PicturesHaveTheirStatedSizeAndCursorsTheirHotSpot) {
  for (const auto& row : TheManifest().RowsOf(GetParam())) {
    if (row.kind == ResourceKind::Wave) continue;
    const QImage image = LoadPicture(row);
    ASSERT_FALSE(image.isNull()) << row.name.toStdString() << " does not load";
    EXPECT_EQ(image.size(), QSize(row.width, row.height)) << row.name.toStdString();
    if (row.kind != ResourceKind::Cursor) continue;
    bool okX = false, okY = false;
    const int x = image.text("HotSpotX").toInt(&okX), y = image.text("HotSpotY").toInt(&okY);
    EXPECT_TRUE(okX && okY) << row.name.toStdString() << " has no hot spot";
    EXPECT_TRUE(image.rect().contains(x, y))
        << row.name.toStdString() << " hot spot outside the cursor";
    EXPECT_GT(qAlpha(image.pixel(x, y)), 0)
        << row.name.toStdString() << " hot spot on a transparent pixel";
  }
}

// A PCM WAV file: RIFF/WAVE header, a "fmt " chunk and a non-empty "data" chunk.
bool IsPlayableWave(const QByteArray& data) {
  if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE") return false;
  bool format = false, samples = false;
  for (qsizetype at = 12; at + 8 <= data.size();) {
    const QByteArray id = data.mid(at, 4);
    const quint32 size = qFromLittleEndian<quint32>(data.constData() + at + 4);
    if (at + 8 + qsizetype(size) > data.size()) return false;
    if (id == "fmt ")
      format = size >= 16 && qFromLittleEndian<quint16>(data.constData() + at + 8) == 1;
    if (id == "data") samples = size > 0;
    at += 8 + size + (size & 1);
  }
  return format && samples;
}

TEST_P(LibraryContents, SoundsAreWaveFiles) {
  for (const auto& row : TheManifest().RowsOf(GetParam())) {
    if (row.kind != ResourceKind::Wave) continue;
    QFile file(":" + LibraryRoot(row.library) + row.name + ".wav");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << row.name.toStdString();
    EXPECT_TRUE(IsPlayableWave(file.readAll())) << row.name.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLibrary, LibraryContents, testing::ValuesIn(LibraryNames()),
                         [](const testing::TestParamInfo<QString>& param) {
                           return QFileInfo(param.param).completeBaseName().toStdString();
                         });

TEST(WaveCheck, RejectsBrokenFiles) {
  QByteArray good = "RIFF____WAVEfmt ";
  good += QByteArray::fromHex(
      "10000000"
      "0100"
      "0100"
      "22560000"
      "44ac0000"
      "0200"
      "1000");
  good += QByteArray("data") + QByteArray::fromHex(
                                   "02000000"
                                   "0000");
  EXPECT_TRUE(IsPlayableWave(good));
  EXPECT_FALSE(IsPlayableWave(good.left(good.size() - 1)));              // data cut short
  EXPECT_FALSE(IsPlayableWave(QByteArray(good).replace(0, 4, "RIFX")));  // not RIFF
  QByteArray empty =
      good.left(good.size() - 10) + QByteArray("data") + QByteArray::fromHex("00000000");
  EXPECT_FALSE(IsPlayableWave(empty));
}

}  // namespace
}  // namespace quillon::art
