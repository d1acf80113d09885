#pragma once
// Draws a game's preview for the choose-a-game dialog from its line of solp.dat: the preview
// pictures at their places over the background, or the game's own "GAME" picture when the line
// gives nothing to draw.
#include <QImage>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "games/game_preview.h"
#include "render/resource_loader.h"

namespace quillon {

class GamePreviewPainter {
 public:
  // Loads the 99 preview pictures and reads solp.dat (a missing file gives every game the
  // fallback picture).
  GamePreviewPainter(ResourceLoader& loader, const std::filesystem::path& previewFile);

  // The preview of `gameNumber` on a box of `size` over `background` (dark green when null);
  // the bare background for -1.
  QImage Draw(int gameNumber, QSize size, const QImage& background) const;
  // The pieces the game's line holds; empty for a missing or unreadable line.
  std::vector<PreviewPiece> Pieces(int gameNumber) const;

 private:
  ResourceLoader& loader_;
  std::array<QImage, PreviewPictureCount> pictures_;
  std::vector<std::string> lines_;
};

}  // namespace quillon
