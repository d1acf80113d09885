#include "render/svg_card_source.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include "render/deck_card_drawing.h"
#include "render/deck_folders.h"

namespace quillon {
namespace {

bool HasStem(const std::string& set, const AddOnDeck& deck) {
  const std::string stem = std::string("CARDS_") + deck.stem;
  const std::string name(deck.displayName);
  return set == stem + "_B" || set == stem + "_X" || set == name || set == name + " (extra large)";
}

QImage WhiteCard(QSize pixels) {
  QImage card(pixels, QImage::Format_ARGB32_Premultiplied);
  card.fill(Qt::white);
  return card;
}

}  // namespace

SvgCardSource::SvgCardSource(std::filesystem::path decksFolder, std::filesystem::path backsFolder)
    : decksFolder_(std::move(decksFolder)), backsFolder_(std::move(backsFolder)) {}

std::string SvgCardSource::DeckFolderOf(const std::string& set) {
  for (const BuiltInDeck& deck : BuiltInDecks) {
    if (set == deck.number) return deck.folder;
  }
  for (const AddOnDeck& deck : AddOnCardDecks) {
    if (HasStem(set, deck)) return deck.folder;
  }
  return {};
}

QSvgRenderer* SvgCardSource::Deck(const std::string& folder) {
  if (folder.empty()) return nullptr;
  auto found = open_.find(folder);
  if (found != open_.end()) return found->second.get();
  std::unique_ptr<QSvgRenderer> renderer;
  const QDir dir(QString::fromStdString((decksFolder_ / folder).string()));
  const QStringList files = dir.entryList({"*.svgz", "*.svg"}, QDir::Files, QDir::Name);
  if (!files.isEmpty()) {
    renderer = std::make_unique<QSvgRenderer>(dir.filePath(files.first()));
    if (!renderer->isValid()) renderer.reset();
  }
  return open_.emplace(folder, std::move(renderer)).first->second.get();
}

bool SvgCardSource::HasDeck(const std::string& set) { return Deck(DeckFolderOf(set)) != nullptr; }

QImage SvgCardSource::Render(QSvgRenderer& deck, const QString& element, QSize pixels) {
  QImage card = WhiteCard(pixels);
  QPainter painter(&card);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  const bool drawn = DrawDeckCard(painter, deck, element, pixels.width(), pixels.height());
  painter.end();
  return drawn ? card : QImage();
}

QImage SvgCardSource::Face(const std::string& set, int suit, int rank, QSize pixels) {
  QSvgRenderer* deck = Deck(DeckFolderOf(set));
  return deck == nullptr ? QImage() : Render(*deck, DeckCardId(suit, rank), pixels);
}

QImage SvgCardSource::Joker(QSize pixels) {
  QSvgRenderer* deck = Deck(JokerDeckFolder);
  return deck == nullptr ? QImage() : Render(*deck, JokerElement, pixels);
}

QImage SvgCardSource::Back(const std::string& number, QSize pixels) {
  const QString path = QString::fromStdString((backsFolder_ / ("back" + number + ".svg")).string());
  if (!QFile::exists(path)) return {};
  QSvgRenderer back(path);
  if (!back.isValid()) return {};
  QImage card = WhiteCard(pixels);
  QPainter painter(&card);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  back.render(&painter, QRectF(0, 0, pixels.width(), pixels.height()));
  return card;
}

}  // namespace quillon
