// Faults in the art sources are reported as "file:line: message".
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include "tools/art/art_error.h"
#include "tools/art/credits.h"
#include "tools/art/manifest.h"
#include "tools/art/svg_source.h"

namespace quillon::art {
namespace {

class ArtSources : public testing::Test {
 protected:
  QString Write(const QString& name, const QString& text) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
  }

  // The message of the ArtError the call throws, or "" when it throws none.
  template <typename Call>
  static std::string ErrorOf(Call call) {
    try {
      call();
    } catch (const ArtError& error) {
      return error.what();
    }
    return "";
  }

  QTemporaryDir dir_;
};

const QString kHeader = "library\tname\tkind\twidth\theight\n";

TEST_F(ArtSources, ManifestFaultsNameTheirLine) {
  const struct {
    const char* rows;
    int line;
    const char* says;
  } cases[] = {
      {"SOL.RGF\tA\tbitmap\t1\t1\nSOL.RGF\tB\tbitmap\t1\n", 3, "expected 5 tab-separated fields"},
      {"SOL.RGF\tA\tbitmap\t1\t1\nPLUS.RGF\tB\tbitmap\t1\t1\n", 3, "unknown library"},
      {"SOL.RGF\tA\tpicture\t1\t1\n", 2, "kind must be bitmap, cursor or wave"},
      {"SOL.RGF\tA\tbitmap\twide\t1\n", 2, "width must be a whole number"},
      {"SOL.RGF\tA\tbitmap\t1\t1\nSOL.RGF\tA\tcursor\t32\t32\n", 3, "listed twice"},
      {"SOL.RGF\tA B\tbitmap\t1\t1\n", 2, "letters, digits"},
      {"SOL.RGF\tWon\twave\t0\t0\nSOL.RGF\tP\tbitmap\t0\t5\n", 3, "needs a width and height"},
      {"SOL.RGF\tWon\twave\t4\t0\n", 2, "a wave has width and height 0"},
  };
  for (const auto& c : cases) {
    const QString path = Write("manifest.tsv", kHeader + c.rows);
    const std::string error = ErrorOf([&] { ReadManifest(path); });
    EXPECT_NE(error.find(path.toStdString() + ":" + std::to_string(c.line) + ": "),
              std::string::npos)
        << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  const QString good =
      Write("good.tsv", kHeader + "SOL.RGF\tA\tbitmap\t3\t4\nplus/c01.rgf\tWon\twave\t0\t0\n");
  const Manifest manifest = ReadManifest(good);
  ASSERT_EQ(manifest.rows.size(), 2u);
  EXPECT_EQ(manifest.rows[1].line, 3);
  EXPECT_EQ(EntryFileName(manifest.rows[1]), "Won.wav");
  EXPECT_NE(ErrorOf([&] {
              ReadManifest(Write("bad.tsv", "name\tkind\n"));
            }).find(":1: the first line must be the header"),
            std::string::npos);
}

TEST_F(ArtSources, BrokenSvgNamesItsLine) {
  const QString path = Write("back.svg",
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n"
                             "<rect width=\"10\" height=\"10\">\n</svg>\n");
  const std::string error = ErrorOf([&] { RenderSvgFile(path, 10, 10); });
  EXPECT_NE(error.find(path.toStdString() + ":3: "), std::string::npos) << error;
  EXPECT_NE(
      ErrorOf([&] { RenderSvgFile(dir_.filePath("missing.svg"), 10, 10); }).find("cannot open"),
      std::string::npos);
  const QString fine = Write("fine.svg",
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                             "<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>");
  const QImage image = RenderSvgFile(fine, 20, 30);
  EXPECT_EQ(image.size(), QSize(20, 30));
  EXPECT_EQ(image.pixel(10, 15) & 0xffffff, 0xff0000u);
}

TEST_F(ArtSources, EveryUsedDeckMustBeCredited) {
  const QString head = "deck\tname\tcopyright\tlicence\n";
  const QString credits = Write("credits.tsv", head + "svg-a\tA\t2001 Someone\tGPL-2.0-or-later\n");
  EXPECT_EQ(ErrorOf([&] { CheckCredits(credits, {"svg-a"}); }), "");
  EXPECT_NE(ErrorOf([&] {
              CheckCredits(credits, {"svg-a", "svg-b"});
            }).find("svg-b is used but not credited"),
            std::string::npos);
  const QString blank = Write("blank.tsv", head + "svg-a\tA\t \tGPL-2.0-or-later\n");
  EXPECT_NE(ErrorOf([&] { CheckCredits(blank, {"svg-a"}); }).find(":2: every field needs a value"),
            std::string::npos);
  EXPECT_EQ(ErrorOf([&] {
              CheckCredits(QString(QUILLON_TEST_ART_DIR) + "/credits.tsv", {"svg-standard"});
            }),
            "");
}

// The builder stops with the manifest line of a name nobody draws, or of a wrong size.
TEST_F(ArtSources, BuilderReportsManifestLinesOfPicturesItCannotMake) {
  const struct {
    const char* row;
    const char* says;
  } cases[] = {
      {"SOL.RGF\tNO_SUCH_PICTURE\tbitmap\t10\t10\n", "no picture is drawn for \"NO_SUCH_PICTURE\""},
      {"SOL.RGF\tCB001H\tbitmap\t10\t10\n", "not at the 10 x 10 the manifest states"},
      {"SOL.RGF\tSTATUSBAR_STOCK\tcursor\t16\t16\n", "listed as a cursor but has no hot spot"}};
  for (const auto& c : cases) {
    const QString manifest =
        Write("manifest.tsv", kHeader + "SOL.RGF\tTB_NEW_SMALL\tbitmap\t16\t16\n" + c.row);
    QProcess builder;
    builder.start(
        QUILLON_TEST_ARTBUILD,
        {"--manifest", manifest, "--art", QUILLON_TEST_ART_DIR, "--decks", QUILLON_TEST_DECKS,
         "--icons", QUILLON_TEST_ICONS, "--library", "SOL.RGF", "--stage", dir_.filePath("stage")});
    ASSERT_TRUE(builder.waitForFinished(60000));
    EXPECT_EQ(builder.exitCode(), 1);
    const QString error = QString::fromUtf8(builder.readAllStandardError());
    EXPECT_TRUE(error.contains(manifest + ":3: ")) << error.toStdString();
    EXPECT_TRUE(error.contains(c.says)) << error.toStdString();
  }
}

}  // namespace
}  // namespace quillon::art
