#pragma once
// Card pictures drawn at run time from SVG sources, at any pixel size: the faces from the
// installed card decks (kdegames-card-data-kf5), our own backs from the SVG files shipped
// beside the program. The library bitmaps stay the pictures of the size classes themselves
// and the fallback when no source is found.
#include <QImage>
#include <QSize>
#include <QSvgRenderer>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace quillon {

class SvgCardSource {
 public:
  // `decksFolder` holds the "svg-..." deck folders, `backsFolder` our "backNNN.svg" files.
  SvgCardSource(std::filesystem::path decksFolder, std::filesystem::path backsFolder);

  // The deck folder of a card set: a built-in set number ("001") or an add-on set by resource
  // or display name ("CARDS_DONDORF_B", "Dondorf (extra large)"); empty when none is known.
  static std::string DeckFolderOf(const std::string& set);
  // True when the set's deck is installed and readable.
  bool HasDeck(const std::string& set);

  // Face of rank 1..13 of suit 0..3 (hearts, diamonds, clubs, spades); null when the set has
  // no installed deck.
  QImage Face(const std::string& set, int suit, int rank, QSize pixels);
  QImage Joker(QSize pixels);
  // Our back number "011" and the like; null when its SVG file is not found.
  QImage Back(const std::string& number, QSize pixels);
  // Lets go of the decks read so far: a deck in memory costs megabytes, and the cards are
  // drawn from it again only when their size changes.
  void Release() { open_.clear(); }

 private:
  QSvgRenderer* Deck(const std::string& folder);
  QImage Render(QSvgRenderer& deck, const QString& element, QSize pixels);

  std::filesystem::path decksFolder_;
  std::filesystem::path backsFolder_;
  std::map<std::string, std::unique_ptr<QSvgRenderer>> open_;  // null entries: not readable
};

}  // namespace quillon
