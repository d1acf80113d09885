#include "tools/art/picture_makers.h"

#include "tools/art/art_error.h"
#include "tools/art/backgrounds.h"
#include "tools/art/card_backs.h"
#include "tools/art/card_decks.h"
#include "tools/art/cursors.h"
#include "tools/art/markers.h"
#include "tools/art/previews.h"
#include "tools/art/showcase.h"
#include "tools/art/table_chrome.h"
#include "tools/art/window_icons.h"

namespace quillon::art {

Picture MakePicture(const Manifest& manifest, const ManifestRow& row, const ArtSources& sources) {
  using Maker = std::optional<Picture> (*)(const ManifestRow&, const ArtSources&);
  const Maker makers[] = {MakeDeckPicture,  MakeCardBack,   MakeMarker,
                          MakeTableChrome,  MakeWindowIcon, MakeCursor,
                          MakePreviewPiece, MakeBackground, MakeShowcase};
  const bool wantCursor = row.kind == ResourceKind::Cursor;
  for (Maker maker : makers) {
    std::optional<Picture> picture = maker(row, sources);
    if (!picture) continue;
    if (picture->image.size() != QSize(row.width, row.height))
      throw ArtError(
          manifest.path.toStdString(), row.line,
          QString("%1 is drawn at %2 x %3 pixels, not at the %4 x %5 the manifest states")
              .arg(row.name)
              .arg(picture->image.width())
              .arg(picture->image.height())
              .arg(row.width)
              .arg(row.height)
              .toStdString());
    if (wantCursor != picture->hotSpot.has_value())
      throw ArtError(
          manifest.path.toStdString(), row.line,
          row.name.toStdString() + (wantCursor ? " is listed as a cursor but has no hot spot"
                                               : " has a hot spot but is not listed as a cursor"));
    return *picture;
  }
  throw ArtError(manifest.path.toStdString(), row.line,
                 "no picture is drawn for \"" + row.name.toStdString() + "\"");
}

}  // namespace quillon::art
