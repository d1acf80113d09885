// Rules the table relies on when it draws the pictures.
#include <gtest/gtest.h>

#include <QPainter>
#include <QRegularExpression>
#include <cmath>

#include "tests/tools/art/art_fixture.h"

namespace quillon::art {
namespace {

class PictureRules : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(OpenLibraries()); }

  static std::vector<ManifestRow> Matching(const QString& pattern) {
    const QRegularExpression re(pattern);
    std::vector<ManifestRow> rows;
    for (const auto& row : TheManifest().rows)
      if (row.kind != ResourceKind::Wave && re.match(row.name).hasMatch()) rows.push_back(row);
    return rows;
  }
};

// Every fully transparent pixel carries the colour the table keys on.
void ExpectTransparentAs(const ManifestRow& row, QRgb key) {
  const QImage image = LoadPicture(row).convertToFormat(QImage::Format_ARGB32);
  int keyed = 0, drawn = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) == 0) {
        ++keyed;
        if ((p & 0xffffff) != (key & 0xffffff)) {
          ADD_FAILURE() << row.name.toStdString() << " transparent pixel at " << x << "," << y
                        << " is not the key colour";
          return;
        }
      } else if ((p & 0xffffff) != (key & 0xffffff)) {
        ++drawn;
      }
    }
  EXPECT_GT(keyed, 0) << row.name.toStdString();
  EXPECT_GT(drawn, 0) << row.name.toStdString() << " is empty";
}

TEST_F(PictureRules, ShadowsAreTransparentWhite) {
  for (const auto& row : Matching("^SHADOW_")) ExpectTransparentAs(row, qRgb(255, 255, 255));
}

TEST_F(PictureRules, PreviewPiecesAreTransparentMagenta) {
  for (const auto& row : Matching("^(Tab_|SL[0-9])")) ExpectTransparentAs(row, qRgb(255, 0, 255));
}

// Row (column) 15 of an edge strip is the edge of the bottom card; the strip is pure blue, the
// transparent colour, wherever no card of the pile reaches.
TEST_F(PictureRules, PileEdgesAreDrawnOnPureBlue) {
  for (const auto& row : Matching("^3D_BORDER_")) {
    const QImage image = LoadPicture(row);
    const bool right = row.name.endsWith('1');
    const auto at = [&](int along, int across) {
      return (right ? image.pixel(across, along) : image.pixel(along, across)) & 0xffffff;
    };
    const int length = right ? image.height() : image.width();
    EXPECT_EQ(at(0, 15), 0x0000ffu) << row.name.toStdString() << ": before the bottom card";
    EXPECT_EQ(at(length - 1, 0), 0x0000ffu) << row.name.toStdString() << ": past the deepest card";
    EXPECT_NE(at(length / 2, 15), 0x0000ffu)
        << row.name.toStdString() << ": the bottom card's edge is missing";
    EXPECT_NE(at(length / 2, 0), 0x0000ffu)
        << row.name.toStdString() << ": the deepest card's edge is missing";
  }
}

// Toolbar and tree pictures are masked by the colour of their pixel (0,0): that pixel must be
// background, or the mask would cut holes into the picture.
TEST_F(PictureRules, MaskedPicturesStartWithBackground) {
  for (const auto& row : Matching("^(2000_)?TB_|TREE|^BTN_")) {
    const QImage image = LoadPicture(row).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << row.name.toStdString();
    const QRgb mask = image.pixel(0, 0);
    int opaqueLikeMask = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) > 0 && (image.pixel(x, y) & 0xffffff) == (mask & 0xffffff))
          ++opaqueLikeMask;
    EXPECT_EQ(opaqueLikeMask, 0) << row.name.toStdString() << " uses its mask colour";
  }
}

QImage OnTable(const QImage& marker) {
  QImage table(marker.size(), QImage::Format_RGB32);
  table.fill(QColor(0, 128, 0));
  QPainter painter(&table);
  painter.drawImage(0, 0, marker);
  return table;
}

// Markers show the table through them and stand out from it; each code has its own picture.
TEST_F(PictureRules, MarkersAreReadableOnTheGreenAndDistinct) {
  for (const char size : {'X', 'S', 'B', 'M', 'L'}) {
    std::vector<std::pair<QString, QImage>> seen;
    for (const auto& row : Matching(QString("^W%1").arg(size))) {
      const QImage shown = OnTable(LoadPicture(row));
      int bright = 0, table = 0;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
          const QRgb p = shown.pixel(x, y);
          bright += qGray(p) > 150;
          table += p == qRgb(0, 128, 0);
        }
      EXPECT_GT(bright, shown.width()) << row.name.toStdString() << " cannot be seen on the table";
      EXPECT_GT(table, 0) << row.name.toStdString() << " hides the table";
      for (const auto& [name, other] : seen)
        EXPECT_NE(shown, other) << row.name.toStdString() << " looks the same as "
                                << name.toStdString();
      seen.emplace_back(row.name, shown);
    }
    EXPECT_GE(seen.size(), 9u) << size;
  }
}

// Mean colour difference between neighbouring columns (or rows) of a picture.
double NeighbourDifference(const QImage& image, int a, int b, bool columns) {
  const int length = columns ? image.height() : image.width();
  double sum = 0;
  for (int i = 0; i < length; ++i) {
    const QRgb p = columns ? image.pixel(a, i) : image.pixel(i, a);
    const QRgb q = columns ? image.pixel(b, i) : image.pixel(i, b);
    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
           std::abs(qBlue(p) - qBlue(q));
  }
  return sum / length;
}

// Across the wrap-around edge a tile changes about as much as between its own neighbours: no
// more than a quarter above the largest change inside (a seam stands far above that).
TEST_F(PictureRules, TilesRepeatWithoutSeams) {
  for (const auto& row : Matching("^(B[0-4][0-9][0-9]|BG_.*)$")) {
    const QImage image = LoadPicture(row);
    for (const bool columns : {true, false}) {
      const int n = columns ? image.width() : image.height();
      double worstInside = 0;
      for (int i = 0; i + 1 < n; ++i)
        worstInside = std::max(worstInside, NeighbourDifference(image, i, i + 1, columns));
      EXPECT_LE(NeighbourDifference(image, n - 1, 0, columns), worstInside * 1.25)
          << row.name.toStdString()
          << (columns ? " has a seam left to right" : " has a seam top to bottom");
    }
  }
}

TEST_F(PictureRules, ScreenSizedBackgroundsCoverAScreen) {
  const auto big = Matching("^B[5-9][0-9][0-9]$");
  EXPECT_GE(big.size(), 2u);
  for (const auto& row : big)
    EXPECT_GE(row.width * row.height, 1280 * 1024) << row.name.toStdString();
}

// Each suit sheet holds thirteen different cards, and the four built-in sets differ.
TEST_F(PictureRules, SuitSheetsHoldThirteenDifferentCards) {
  const struct {
    int w, h;
    char letter;
  } sizes[] = {{102, 138, 'X'}, {85, 115, 'S'}, {71, 96, 'B'}, {59, 80, 'M'}};
  for (const auto& size : sizes) {
    std::vector<QImage> setsHearts;
    for (const char* set : {"001", "002", "003", "004"}) {
      const auto rows = Matching(QString("^C%1%2H$").arg(size.letter).arg(set));
      ASSERT_EQ(rows.size(), 1u);
      const QImage sheet = LoadPicture(rows[0]);
      std::vector<QImage> cards;
      for (int k = 0; k < 13; ++k) {
        const QImage card = sheet.copy((k % 5) * size.w, (k / 5) * size.h, size.w, size.h);
        for (const QImage& other : cards)
          EXPECT_NE(card, other) << rows[0].name.toStdString() << " card " << k;
        cards.push_back(card);
      }
      for (const QImage& other : setsHearts) EXPECT_NE(sheet, other) << rows[0].name.toStdString();
      setsHearts.push_back(sheet);
    }
  }
}

}  // namespace
}  // namespace quillon::art
