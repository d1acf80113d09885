#include "ui/game_preview_painter.h"

#include <QPainter>

#include "core/text.h"
#include "games/catalogue_reader.h"

namespace quillon {

namespace {
constexpr int MiniWidth = 25;
constexpr int MiniHeight = 32;
constexpr int SheetColumns = 5;
constexpr int CardsPerSuit = 13;
constexpr int MiniFaceSlots = 52;
constexpr char SuitLetters[] = {'H', 'D', 'C', 'S'};
const QColor DarkGreen(0, 96, 0);
const QRgb Magenta = qRgb(255, 0, 255);
}  // namespace

GamePreviewPainter::GamePreviewPainter(ResourceLoader& loader,
                                       const std::filesystem::path& previewFile)
    : loader_(loader) {
  // The mini faces are cut from the suit sheets of the smallest cards.
  for (int suit = 0; suit < 4; ++suit) {
    QImage sheet;
    loader_.LoadResourceBitmap(sheet, std::string("CL003") + SuitLetters[suit]);
    for (int rank = 0; rank < CardsPerSuit && !sheet.isNull(); ++rank) {
      pictures_[static_cast<std::size_t>(suit * CardsPerSuit + rank)] =
          sheet.copy((rank % SheetColumns) * MiniWidth, (rank / SheetColumns) * MiniHeight,
                     MiniWidth, MiniHeight);
    }
  }
  const auto& names = PreviewPictureNames();
  for (int slot = MiniFaceSlots; slot < PreviewPictureCount; ++slot) {
    QImage picture;
    if (loader_.LoadResourceBitmap(picture, names[static_cast<std::size_t>(slot)])) {
      pictures_[static_cast<std::size_t>(slot)] = WithTransparentColour(picture, Magenta);
    }
  }
  if (auto lines = ReadGamesDatLines(previewFile)) lines_ = std::move(*lines);
}

std::vector<PreviewPiece> GamePreviewPainter::Pieces(int gameNumber) const {
  if (gameNumber < 0 || gameNumber >= static_cast<int>(lines_.size())) return {};
  return DecodePreviewLine(lines_[static_cast<std::size_t>(gameNumber)]);
}

QImage GamePreviewPainter::Draw(int gameNumber, QSize size, const QImage& background) const {
  QImage preview(size, QImage::Format_RGB32);
  QPainter painter(&preview);
  if (background.isNull()) {
    preview.fill(DarkGreen);
  } else {
    painter.drawImage(0, 0, background);
  }
  bool drawn = false;
  for (const PreviewPiece& piece : Pieces(gameNumber)) {
    const QImage& picture = pictures_[static_cast<std::size_t>(piece.picture - 1)];
    if (picture.isNull()) continue;
    painter.drawImage(piece.x + PreviewDrawOffsetX, piece.y + PreviewDrawOffsetY, picture);
    drawn = true;
  }
  if (!drawn && gameNumber >= 0) {
    QImage own;
    if (loader_.LoadResourceBitmap(own, "GAME" + ZeroFilled(gameNumber, 4))) {
      own = WithTransparentColour(own, own.pixel(0, 0));
      painter.drawImage((size.width() - own.width()) / 2, PreviewDrawOffsetY, own);
    }
  }
  return preview;
}

}  // namespace quillon
