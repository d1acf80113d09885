#pragma once
// One built picture and the inputs every picture maker may read.
#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

namespace quillon::art {

struct Picture {
  QImage image;
  std::optional<QPoint> hotSpot;  // cursors only
};

// Where the build-time inputs live.
struct ArtSources {
  QString artDir;    // data/art of the source tree
  QString deckDir;   // /usr/share/carddecks
  QString iconDir;   // /usr/share/icons/Adwaita
  QString soundDir;  // the synthesised WAV files
};

}  // namespace quillon::art
