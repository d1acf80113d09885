#pragma once
// The card pictures in memory at the current card size: faces, back, markers, shadows and
// pile edges, loaded from the built-in sets, an additional set of plus/c01.rgf or the player's
// own card set and back in the data folder.
#include <QImage>
#include <QRect>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/card.h"
#include "core/table.h"
#include "render/card_size.h"
#include "render/error_message_sink.h"
#include "render/preference_store.h"
#include "render/resource_loader.h"
#include "render/svg_card_source.h"

namespace quillon {

struct CardImages {
  std::array<QImage, CardImageCount> faces;  // hearts, diamonds, clubs, spades; 52 the joker
  QImage back;
  QImage emptyJqk;     // kept loaded: the table draws it often
  QImage shadowRight;  // drag shadow strips, white transparent
  QImage shadowBottom;
  QImage borderRight;  // edges of a thick pile, pure blue transparent
  QImage borderBottom;
  QImage marker;  // the empty-pile marker about to be drawn
  QImage spare;   // a copy of the first face, working space for card motion
};

enum class LoadScope { FacesOnly, Full };

struct DetectedCardSetSize {
  bool found = false;
  char letter = ' ';
};

class CardGraphics {
 public:
  CardGraphics(Table& table, ResourceLoader& loader, PreferenceStore& preferences,
               ErrorMessageSink& messages, std::filesystem::path dataFolder);

  // The width of the screen that shows the table (for the fallback size class).
  void SetScreenWidth(std::function<int()> screenWidth) { screenWidth_ = std::move(screenWidth); }
  void SetMoreThan256Colours(bool many) { moreThan256Colours_ = many; }

  // Cards of any pixel size (fitted to the window): the pictures of the size class are scaled
  // to it until RenderFromSvg draws them afresh. Nothing: the size class's own size.
  void SetFittedSize(std::optional<QSize> size) { fittedSize_ = size; }
  std::optional<QSize> FittedSize() const { return fittedSize_; }
  // Pixels per logical pixel of the screen: above 1 the pictures hold that many pixels per
  // logical one (drawn from SVG where a source serves them, scaled otherwise). Takes effect
  // with the next ApplyCardSize.
  void SetDevicePixelRatio(qreal ratio) { ratio_ = ratio; }
  qreal DevicePixelRatio() const { return ratio_; }
  // Where faces and backs are drawn from at sizes the library has no pictures for; nullptr:
  // nowhere.
  void SetSvgSource(SvgCardSource* source) { svg_ = source; }
  // Draws the faces (and the back of a built-in deck) from the SVG sources at the card's size;
  // false when the cards have their size class's own size or no source serves the chosen set.
  bool RenderFromSvg();
  // True while the pictures are scaled from another size and RenderFromSvg could sharpen them.
  bool ScaledPictures() const { return scaled_; }

  // Settles the size class (a chosen custom or additional set decides it), sets the card
  // dimensions and loads every picture.
  void ApplyCardSize();
  // The faces (and, for Full, the markers, back, shadows and borders; the joker always).
  // A custom or additional set that fails to load is reported and, with `resetOnFailure`,
  // the standard cards are chosen instead.
  void LoadCardImages(LoadScope scope, bool resetOnFailure = true);
  void LoadCardBack();
  // Back to the standard cards at the standard size, then ApplyCardSize.
  void ResetCardPreferences();
  // The class of the chosen (or the named) custom or additional set, from its sheet's size.
  DetectedCardSetSize DetectCardSetSize(std::optional<std::string> name = std::nullopt);
  // Loads the marker of an empty pile into the marker picture; "Error: " + keyword for a
  // keyword no marker has.
  bool LoadMarker(std::string_view keyword);
  // At start-up: set 004 is chosen but this SOL.RGF lacks it, so set 001 is used.
  void CheckCardSet004();

  int CardWidth() const { return cardWidth_; }
  int CardHeight() const { return cardHeight_; }
  QRect CardRect() const { return {0, 0, cardWidth_, cardHeight_}; }
  const CardImages& Images() const { return images_; }
  // The game's suit-count parameter the faces were last loaded with; nothing before the first load.
  std::optional<int> LastSuitCount() const { return lastSuitCount_; }
  // The standard card set: "001", or "003" on a screen of 256 colours or fewer.
  std::string DefaultCardSet() const { return moreThan256Colours_ ? "001" : "003"; }
  // The face picture of a card code; nullptr for code 0 (no card).
  const QImage* FaceImage(CardCode code) const;

  // "<data folder>custom card sets/<name>.crs" and "<data folder>custom decks/<name>.bmp".
  std::string CustomCardSetPath(std::string_view name) const;
  std::string CustomDeckPath(std::string_view name) const;

 private:
  char SizeLetter() const;
  std::string DeckNumber() const;
  bool Flag(Field field) const { return table_.Read(field) == "Y"; }
  std::string DefaultCardSetSetting() const { return moreThan256Colours_ ? "1" : "3"; }

  void LoadBuiltInFaces(const int generation);
  // Scales every picture loaded at the class's size to the card's size (card_pictures_sizing.cpp).
  void FitPicturesToCard(LoadScope scope);
  std::string ChosenSetName() const;
  void CopyFacesFromWholeSheet(const QImage& sheet);
  QImage LoadWholeSheet(bool resetOnFailure);
  QImage LoadChosenBack();
  QImage LoadBuiltInBack(std::string_view deck);
  void FallBackToStandardBack();
  void RoundBackCorners();
  QImage StretchedToCard(const QImage& image) const;
  void DeleteRandomReadFile() const;
  bool Interrupted(int generation) const { return generation != applyCount_; }

  Table& table_;
  ResourceLoader& loader_;
  PreferenceStore& preferences_;
  ErrorMessageSink& messages_;
  std::string dataFolder_;  // ends with "/"
  std::function<int()> screenWidth_;
  bool moreThan256Colours_ = true;
  int cardWidth_ = 71;
  int cardHeight_ = 96;
  int cellWidth_ = 71;  // the size class's own card size: the library's sheets hold cards of it
  int cellHeight_ = 96;
  std::optional<QSize> fittedSize_;
  SvgCardSource* svg_ = nullptr;
  bool scaled_ = false;
  qreal ratio_ = 1.0;
  std::map<std::string, QImage> markers_;  // markers loaded at the current size, by resource name
  // Counts ApplyCardSize runs: a load that sees it change was overtaken by a reset that has
  // already loaded the standard cards, and must not overwrite them.
  int applyCount_ = 0;
  std::optional<int> lastSuitCount_;
  CardImages images_;
};

}  // namespace quillon
