#pragma once
// Card faces and deck backs rendered from the SVG card decks installed on the build machine.
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

#include "tools/art/manifest.h"
#include "tools/art/picture.h"

namespace quillon::art {

// Renders one element ("1_heart", "king_spade", "back", ...) of a deck at exactly
// width x height: decks of the card's own shape fill it, others are fitted and centred on a
// white card without stretching.
QImage RenderDeckCard(const ArtSources& sources, const QString& deckFolder, const QString& element,
                      int width, int height);

// Built-in per-suit sheets, mini faces, jokers, add-on sets ("CARDS_...") and deck backs
// ("BACK_..."); nothing for other names.
std::optional<Picture> MakeDeckPicture(const ManifestRow& row, const ArtSources& sources);

// Lines "<resource>=<display name>" of plus/c01.dat and plus/d01.dat.
QStringList CardSetListLines();
QStringList DeckBackListLines();

// Every deck folder the art uses, with the deck's display name (for the credits check).
QStringList DeckFoldersUsed();

}  // namespace quillon::art
