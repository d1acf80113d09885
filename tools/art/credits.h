#pragma once
// The credits of the card decks (data/art/credits.tsv), shown by the about box.
#include <QString>
#include <QStringList>

namespace quillon::art {

// Every deck the art is drawn from must be credited with its copyright and licence; throws
// ArtError at the faulty line, or at the end of the file for a deck that is missing.
void CheckCredits(const QString& path, const QStringList& deckFolders);

}  // namespace quillon::art
