#include "tools/art/card_decks.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <map>
#include <memory>

#include "render/deck_card_drawing.h"
#include "render/deck_folders.h"
#include "tools/art/art_error.h"
#include "tools/art/card_sizes.h"
#include "tools/art/deck_document.h"
#include "tools/art/drawing_kit.h"

namespace quillon::art {

namespace {

using BuiltInSet = BuiltInDeck;
constexpr const auto& kBuiltInSets = BuiltInDecks;
constexpr const char* kJokerFolder = JokerDeckFolder;
constexpr const char* kJokerElement = JokerElement;
constexpr const auto& kAddOnSets = AddOnCardDecks;
// One entry per distinct back among the shipped decks.
constexpr AddOnDeck kDeckBacks[] = {
    {"ANCIENT_EGYPTIANS", "svg-ancient-egyptians", "Ancient Egyptians"},
    {"DONDORF", "svg-dondorf", "Dondorf"},
    {"FUTURE", "svg-future", "Future"},
    {"PARIS", "svg-gm-paris", "Paris"},
    {"JOLLY_ROYAL", "svg-jolly-royal", "Jolly Royal"},
    {"NICU_ORNAMENTAL", "svg-nicu-ornamental", "Nicu Ornamental"},
    {"OXYGEN", "svg-oxygen", "Oxygen"},
    {"OXYGEN_AIR", "svg-oxygen-air", "Oxygen Air"},
    {"OXYGEN_WHITE", "svg-oxygen-white", "Oxygen White"},
    {"PENGUIN", "svg-penguins", "Penguin"},
    {"STANDARD", "svg-standard", "Standard blue"},
    {"TIGULLIO_INTERNATIONAL", "svg-tigullio-international", "Tigullio International"},
    {"TRISTAN", "svg-xskat-french", "Tristan"},
};
constexpr const char* kCardSetSuffixB = "";
constexpr const char* kCardSetSuffixX = " (extra large)";

const QString kSuitLetters = "HDCS";

QString CardId(int suit, int rank) { return DeckCardId(suit, rank); }

// Decks are opened once per thread: the renderers are not shared between threads.
QSvgRenderer& DeckRenderer(const ArtSources& sources, const QString& folder) {
  thread_local std::map<QString, std::unique_ptr<QSvgRenderer>> open;
  auto found = open.find(folder);
  if (found != open.end()) return *found->second;
  const QDir dir(sources.deckDir + "/" + folder);
  const QStringList files = dir.entryList({"*.svgz", "*.svg"}, QDir::Files, QDir::Name);
  if (files.isEmpty())
    throw ArtError(dir.path().toStdString(), 0,
                   "card deck not found; install the package kdegames-card-data-kf5");
  auto renderer = std::make_unique<QSvgRenderer>(ReadDeckDocument(dir.filePath(files.first())));
  if (!renderer->isValid())
    throw ArtError(dir.filePath(files.first()).toStdString(), 0, "cannot read this SVG card deck");
  return *open.emplace(folder, std::move(renderer)).first->second;
}

QImage SuitSheet(const ArtSources& sources, const QString& folder, int suit, const CardSize& size) {
  QImage sheet = Canvas(5 * size.width, 3 * size.height, Qt::white);
  QPainter painter(&sheet);
  for (int k = 0; k < 13; ++k)
    painter.drawImage(
        (k % 5) * size.width, (k / 5) * size.height,
        RenderDeckCard(sources, folder, CardId(suit, k + 1), size.width, size.height));
  painter.end();
  return Opaque(sheet);
}

QImage WholeSheet(const ArtSources& sources, const QString& folder, const CardSize& size) {
  QImage sheet = Canvas(5 * size.width, 12 * size.height, Qt::white);
  QPainter painter(&sheet);
  for (int suit = 0; suit < 4; ++suit)
    for (int k = 0; k < 13; ++k)
      painter.drawImage(
          (k % 5) * size.width, (3 * suit + k / 5) * size.height,
          RenderDeckCard(sources, folder, CardId(suit, k + 1), size.width, size.height));
  painter.end();
  return Opaque(sheet);
}

std::optional<Picture> BuiltInSheet(const ManifestRow& row, const ArtSources& sources) {
  // C<size><set><suit>, e.g. "CB004H"
  if (row.name.size() != 6 || row.name[0] != 'C') return std::nullopt;
  const CardSize* size = CardSizeOf(row.name[1]);
  const int suit = int(kSuitLetters.indexOf(row.name[5]));
  if (!size || suit < 0) return std::nullopt;
  for (const auto& set : kBuiltInSets)
    if (row.name.mid(2, 3) == set.number)
      return Picture{SuitSheet(sources, set.folder, suit, *size), {}};
  return std::nullopt;
}

std::optional<Picture> Joker(const ManifestRow& row, const ArtSources& sources) {
  if (!row.name.startsWith("JOKER_", Qt::CaseInsensitive) || row.name.size() != 7)
    return std::nullopt;
  const CardSize* size = CardSizeOf(row.name[6]);
  if (!size) return std::nullopt;
  return Picture{
      Opaque(RenderDeckCard(sources, kJokerFolder, kJokerElement, size->width, size->height)), {}};
}

std::optional<Picture> AddOnSheet(const ManifestRow& row, const ArtSources& sources) {
  for (const auto& deck : kAddOnSets) {
    const QString stem = QString("CARDS_") + deck.stem + "_";
    if (row.name == stem + "B")
      return Picture{WholeSheet(sources, deck.folder, *CardSizeOf('B')), {}};
    if (row.name == stem + "X")
      return Picture{WholeSheet(sources, deck.folder, *CardSizeOf('X')), {}};
  }
  return std::nullopt;
}

// A back has no up or down: one drawn wider than tall is turned a quarter, and a back of
// another shape fills the card, trimmed evenly, so that no white band is left around it.
QImage RenderDeckBack(const ArtSources& sources, const QString& folder, int width, int height) {
  QSvgRenderer& renderer = DeckRenderer(sources, folder);
  if (!renderer.elementExists("back"))
    throw ArtError((sources.deckDir + "/" + folder).toStdString(), 0,
                   "the deck has no element \"back\"");
  const QRectF bounds = renderer.boundsOnElement("back");
  const bool turned = bounds.width() > bounds.height();
  const QSizeF shape = turned ? bounds.size().transposed() : bounds.size();
  const double scale = std::max(width / shape.width(), height / shape.height());
  QImage back = Canvas(width, height, Qt::white);
  QPainter painter(&back);
  Smooth(painter);
  painter.translate(width / 2.0, height / 2.0);
  if (turned) painter.rotate(90);
  const QSizeF drawn(bounds.width() * scale, bounds.height() * scale);
  renderer.render(&painter, "back",
                  QRectF(QPointF(-drawn.width() / 2, -drawn.height() / 2), drawn));
  painter.resetTransform();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QColor(128, 128, 128));
  painter.drawRect(0, 0, width - 1, height - 1);
  painter.end();
  return Opaque(back);
}

std::optional<Picture> DeckBack(const ManifestRow& row, const ArtSources& sources) {
  for (const auto& deck : kDeckBacks)
    if (row.name == QString("BACK_") + deck.stem)
      return Picture{RenderDeckBack(sources, deck.folder, row.width, row.height), {}};
  return std::nullopt;
}

}  // namespace

QImage RenderDeckCard(const ArtSources& sources, const QString& deckFolder, const QString& element,
                      int width, int height) {
  QSvgRenderer& renderer = DeckRenderer(sources, deckFolder);
  if (!renderer.elementExists(element))
    throw ArtError((sources.deckDir + "/" + deckFolder).toStdString(), 0,
                   "the deck has no element \"" + element.toStdString() + "\"");
  QImage card = Canvas(width, height, Qt::white);
  QPainter painter(&card);
  Smooth(painter);
  DrawDeckCard(painter, renderer, element, width, height);
  painter.end();
  return card;
}

std::optional<Picture> MakeDeckPicture(const ManifestRow& row, const ArtSources& sources) {
  for (auto* maker : {BuiltInSheet, Joker, AddOnSheet, DeckBack})
    if (auto picture = maker(row, sources)) return picture;
  return std::nullopt;
}

QStringList CardSetListLines() {
  QStringList lines;
  for (const auto& deck : kAddOnSets) {
    lines << QString("CARDS_%1_B=%2%3").arg(deck.stem, deck.displayName, kCardSetSuffixB);
    lines << QString("CARDS_%1_X=%2%3").arg(deck.stem, deck.displayName, kCardSetSuffixX);
  }
  return lines;
}

QStringList DeckBackListLines() {
  QStringList lines;
  for (const auto& deck : kDeckBacks)
    lines << QString("BACK_%1=%2").arg(deck.stem, deck.displayName);
  return lines;
}

QStringList DeckFoldersUsed() {
  QStringList folders;
  for (const auto& set : kBuiltInSets) folders << set.folder;
  for (const auto& deck : kAddOnSets) folders << deck.folder;
  for (const auto& deck : kDeckBacks) folders << deck.folder;
  folders << kJokerFolder;
  folders.removeDuplicates();
  folders.sort();
  return folders;
}

}  // namespace quillon::art
