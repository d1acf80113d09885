#include "tools/art/table_chrome.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "tools/art/card_sizes.h"
#include "tools/art/drawing_kit.h"

namespace quillon::art {

namespace {

// The shadow is the card's rounded rectangle moved 8 pixels right and down, soft at its edge.
// The right strip is drawn at the card's (right, top + 7), the bottom strip at (left + 8,
// bottom); the right strip stops at the card's bottom so that the corner is shaded only once.
constexpr double kOffset = 8, kRadius = 4, kSoftness = 3;
constexpr int kDarkest = 110;

int ShadowAlpha(double x, double y, int cardWidth, int cardHeight) {
  const double cx = kOffset + cardWidth / 2.0, cy = kOffset + cardHeight / 2.0;
  const double dx = std::abs(x - cx) - (cardWidth / 2.0 - kRadius);
  const double dy = std::abs(y - cy) - (cardHeight / 2.0 - kRadius);
  const double outside =
      std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - kRadius;
  return int(kDarkest * std::clamp(-outside / kSoftness, 0.0, 1.0) + 0.5);
}

QImage Shadow(const CardSize& card, bool rightStrip) {
  const int width = rightStrip ? 9 : card.width, height = rightStrip ? card.height : 9;
  QImage image = Canvas(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The pixel's centre in the card's coordinates.
      const double cardX = (rightStrip ? card.width : kOffset) + x + 0.5;
      const double cardY = (rightStrip ? kOffset - 1 : card.height) + y + 0.5;
      if (rightStrip && cardY >= card.height) continue;
      image.setPixel(
          x, y, qPremultiply(qRgba(0, 0, 0, ShadowAlpha(cardX, cardY, card.width, card.height))));
    }
  return KeyTransparent(image, Qt::white);
}

// Row (or column) 15 - k holds the edge of the card k layers below the top of the pile; each
// layer is one card width long and shifted one pixel up and left.
QImage Border(int width, int height, bool rightStrip, int cardLength) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 255));
  for (int k = 0; k < 16; ++k) {
    const int line = 15 - k;
    const int start = 13 - k;
    const QRgb colour =
        k == 0 ? qRgb(112, 112, 112) : (k % 2 ? qRgb(192, 192, 192) : qRgb(176, 176, 176));
    for (int i = std::max(0, start + 1);
         i < std::min(rightStrip ? height : width, start + cardLength - 1); ++i) {
      if (rightStrip)
        image.setPixel(line, i, colour);
      else
        image.setPixel(i, line, colour);
    }
  }
  return image;
}

}  // namespace

std::optional<Picture> MakeTableChrome(const ManifestRow& row, const ArtSources&) {
  static const QRegularExpression name("^(SHADOW|3D_BORDER)_[XSBM]([12])$");
  const auto match = name.match(row.name);
  if (!match.hasMatch()) return std::nullopt;
  const bool right = match.captured(2) == "1";
  if (match.captured(1) == "SHADOW")
    return Picture{Shadow(*CardSizeOf(row.name.at(row.name.size() - 2)), right), {}};
  const int cardLength = right ? row.height - 13 : row.width - 13;
  return Picture{Border(row.width, row.height, right, cardLength), {}};
}

}  // namespace quillon::art
