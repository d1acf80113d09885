#include "render/card_graphics.h"

#include <array>
#include <system_error>

#include "core/text.h"
#include "render/add_on_lists.h"
#include "render/device_pixels.h"
#include "render/image_files.h"
#include "render/marker_resource_name.h"

namespace quillon {
namespace {

constexpr QRgb ShadowTransparent = qRgb(255, 255, 255);
constexpr QRgb BorderTransparent = qRgb(0, 0, 255);
constexpr int NarrowScreen = 650;

// Names that older versions kept as custom card sets and that now come with the add-ons.
constexpr std::array<std::string_view, 3> FormerCustomSets{
    "Children's Card Set", "Small (16 colors)", "Traditional English Playing Cards"};

bool IsFormerCustomSet(std::string_view name) {
  for (std::string_view former : FormerCustomSets) {
    if (name == former) return true;
  }
  return false;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool IsWhite(QRgb pixel) { return (pixel & RGB_MASK) == (qRgb(255, 255, 255) & RGB_MASK); }

std::string Lines(std::string_view first, std::string_view second) {
  std::string text(first);
  text += MessageLineBreak;
  text += second;
  return text;
}

}  // namespace

CardGraphics::CardGraphics(Table& table, ResourceLoader& loader, PreferenceStore& preferences,
                           ErrorMessageSink& messages, std::filesystem::path dataFolder)
    : table_(table),
      loader_(loader),
      preferences_(preferences),
      messages_(messages),
      dataFolder_(dataFolder.string()),
      screenWidth_([] { return 1024; }) {
  if (dataFolder_.empty() || dataFolder_.back() != '/') dataFolder_ += '/';
  loader_.SetAddOnFailureHandler([this] { ResetCardPreferences(); });
}

char CardGraphics::SizeLetter() const {
  const std::string letter = table_.Read(pos::CardSizeClass);
  return letter.empty() ? ' ' : letter.front();
}

std::string CardGraphics::DeckNumber() const {
  const std::string deck = table_.Read(pos::BackCard);
  long long number = 0;
  return ParseInteger(deck, number) ? ZeroFilled(number, 3) : deck;
}

std::string CardGraphics::CustomCardSetPath(std::string_view name) const {
  return dataFolder_ + "custom card sets/" + std::string(name) + ".crs";
}

std::string CardGraphics::CustomDeckPath(std::string_view name) const {
  return dataFolder_ + "custom decks/" + std::string(name) + ".bmp";
}

const QImage* CardGraphics::FaceImage(CardCode code) const {
  const int index = CardImageIndex(code);
  return index < 0 ? nullptr : &images_.faces[static_cast<std::size_t>(index)];
}

void CardGraphics::ApplyCardSize() {
  ++applyCount_;
  if (Flag(pos::CustomizedCardSet) || Flag(pos::AdditionalCardSet)) {
    const DetectedCardSetSize detected = DetectCardSetSize();
    if (detected.found) {
      table_.Write(pos::CardSizeClass, std::string(1, detected.letter));
    } else {
      table_.Write(pos::CustomizedCardSet, "N");
      table_.Write(pos::AdditionalCardSet, "N");
      const bool wide = screenWidth_() >= NarrowScreen;
      table_.Write(pos::CardSizeClass, wide ? "B" : "M");
      table_.Write(pos::CardSet, wide ? DefaultCardSet() : "003");
      preferences_.WritePreference("Card", wide ? DefaultCardSetSetting() : "3");
      preferences_.WritePreference("Card_Size", wide ? "B" : "M");
      preferences_.WritePreference("Customized_Cards_Set", "");
      preferences_.WritePreference("Additional_Cards_Set", "");
    }
  }
  if (const auto size = FindCardSizeClass(SizeLetter())) {
    cellWidth_ = size->width;
    cellHeight_ = size->height;
  }
  cardWidth_ = fittedSize_ ? fittedSize_->width() : cellWidth_;
  cardHeight_ = fittedSize_ ? fittedSize_->height() : cellHeight_;
  LoadCardImages(LoadScope::Full);
  images_.spare = images_.faces[0].copy();
}

void CardGraphics::LoadCardImages(LoadScope scope, bool resetOnFailure) {
  // (The card table always lists every card here, so there is no empty list to return on.)
  const int generation = applyCount_;
  const char size = SizeLetter();
  markers_.clear();
  lastSuitCount_ = table_.Param(gp::CardSetSwitch);
  if (Flag(pos::CustomizedCardSet) || Flag(pos::AdditionalCardSet)) {
    const QImage sheet = LoadWholeSheet(resetOnFailure);
    if (Interrupted(generation)) return;
    CopyFacesFromWholeSheet(sheet);
  } else {
    LoadBuiltInFaces(generation);
    if (Interrupted(generation)) return;
  }
  if (scope == LoadScope::Full) {
    loader_.LoadResourceBitmap(images_.emptyJqk, std::string("W") + size + "009");
    if (Interrupted(generation)) return;
    LoadCardBack();
    if (Interrupted(generation)) return;
    const std::string sizeText(1, size);
    struct Strip {
      QImage& image;
      std::string name;
      QRgb transparent;
    };
    const std::array<Strip, 4> strips{{
        {images_.shadowRight, "SHADOW_" + sizeText + "1", ShadowTransparent},
        {images_.shadowBottom, "SHADOW_" + sizeText + "2", ShadowTransparent},
        {images_.borderRight, "3D_BORDER_" + sizeText + "1", BorderTransparent},
        {images_.borderBottom, "3D_BORDER_" + sizeText + "2", BorderTransparent},
    }};
    for (const Strip& strip : strips) {
      loader_.LoadResourceBitmap(strip.image, strip.name);
      if (Interrupted(generation)) return;
      strip.image = WithTransparentColour(strip.image, strip.transparent);
    }
  }
  loader_.LoadResourceBitmap(images_.faces[JokerImageIndex], std::string("JOKER_") + size);
  FitPicturesToCard(scope);
}

void CardGraphics::LoadBuiltInFaces(const int generation) {
  const std::string prefix = std::string("C") + SizeLetter() + table_.Read(pos::CardSet);
  const int suitCount = table_.Param(gp::CardSetSwitch);
  QImage sheet;
  for (int suit = 0; suit < SuitCount; ++suit) {
    loader_.LoadResourceBitmap(sheet, prefix + SuitLetter(PictureSuit(suit, suitCount)));
    if (Interrupted(generation)) return;
    for (int k = 0; k < CardsPerSuit; ++k) {
      images_.faces[static_cast<std::size_t>(suit * CardsPerSuit + k)] =
          sheet.isNull() ? QImage()
                         : sheet.copy((k % SheetColumns) * cellWidth_,
                                      (k / SheetColumns) * cellHeight_, cellWidth_, cellHeight_);
    }
  }
}

void CardGraphics::CopyFacesFromWholeSheet(const QImage& sheet) {
  const int suitCount = table_.Param(gp::CardSetSwitch);
  for (int suit = 0; suit < SuitCount; ++suit) {
    const int firstRow = SheetRowsPerSuit * PictureSuit(suit, suitCount);
    for (int k = 0; k < CardsPerSuit; ++k) {
      images_.faces[static_cast<std::size_t>(suit * CardsPerSuit + k)] =
          sheet.isNull()
              ? QImage()
              : sheet.copy((k % SheetColumns) * cellWidth_,
                           (firstRow + k / SheetColumns) * cellHeight_, cellWidth_, cellHeight_);
    }
  }
}

QImage CardGraphics::LoadWholeSheet(bool resetOnFailure) {
  QImage sheet;
  std::string failure;
  if (Flag(pos::CustomizedCardSet)) {
    const std::string name = preferences_.ReadPreference("Customized_Cards_Set");
    const std::string path = CustomCardSetPath(name);
    if (!IsValidFileName(name) || !FileExists(path)) {
      failure = "Customized cards set image not found: " + path;
    } else {
      sheet = LoadImageFile(path, messages_);
      if (!ClassOfWholeSheet(sheet.width(), sheet.height())) {
        failure = Lines("The format of the Customized card set image is not valid.", path);
      }
    }
  } else {
    const std::string name = preferences_.ReadPreference("Additional_Cards_Set");
    sheet = loader_.LoadAddOnItem(Library::CardSets, name);
    if (sheet.isNull()) {
      failure = Lines("Error loading the Card Set: " + name, "Please install again Brindle Plus!");
      DeleteRandomReadFile();
    } else if (!ClassOfWholeSheet(sheet.width(), sheet.height())) {
      failure = Lines("The format of the Customized card set image is not valid.", name);
    }
  }
  if (failure.empty()) return sheet;
  messages_.InfoMessage(failure);
  if (resetOnFailure) ResetCardPreferences();
  return {};
}

DetectedCardSetSize CardGraphics::DetectCardSetSize(std::optional<std::string> name) {
  bool custom = Flag(pos::CustomizedCardSet);
  const bool additional = Flag(pos::AdditionalCardSet);
  std::string setName =
      name ? *name
           : preferences_.ReadPreference(custom ? "Customized_Cards_Set" : "Additional_Cards_Set");
  if (!additional && IsFormerCustomSet(setName) && !FileExists(CustomCardSetPath(setName))) {
    setName = LookUpAddOnResource(loader_.Libraries().ProgramFolder(), setName, "Cards", messages_);
    custom = false;
    table_.Write(pos::CustomizedCardSet, "N");
    table_.Write(pos::AdditionalCardSet, "Y");
    preferences_.WritePreference("Customized_Cards_Set", "");
    preferences_.WritePreference("Additional_Cards_Set", setName);
  }
  QSize size;
  if (custom) {
    const std::string path = CustomCardSetPath(setName);
    if (IsValidFileName(setName) && FileExists(path)) size = ImageFileSize(path);
  } else {
    size = loader_.LoadAddOnItem(Library::CardSets, setName).size();
  }
  const auto letter = ClassOfWholeSheet(size.width(), size.height());
  return letter ? DetectedCardSetSize{true, *letter} : DetectedCardSetSize{};
}

void CardGraphics::LoadCardBack() {
  const int generation = applyCount_;
  markers_.clear();  // the back is a marker too
  images_.back = LoadChosenBack();
  if (Interrupted(generation)) return;
  RoundBackCorners();
}

QImage CardGraphics::LoadChosenBack() {
  if (Flag(pos::CustomizedDeck)) {
    const std::string name = preferences_.ReadPreference("Customized_Deck");
    const std::string path = CustomDeckPath(name);
    // A file that cannot be decoded is as good as missing: the standard back takes its place.
    const QImage back =
        IsValidFileName(name) && FileExists(path) ? LoadImageFile(path, messages_) : QImage();
    if (!back.isNull()) return StretchedToCard(back);
    messages_.InfoMessage("Customized deck image not found: " + path);
    FallBackToStandardBack();
    return LoadBuiltInBack("011");
  }
  if (Flag(pos::AdditionalDeck)) {
    const std::string name = preferences_.ReadPreference("Additional_Deck");
    const QImage back = loader_.LoadAddOnItem(Library::Decks, name);
    if (!back.isNull()) return StretchedToCard(back);
    messages_.InfoMessage(
        Lines("Error loading the Deck: " + name, "Please install again Brindle Plus!"));
    DeleteRandomReadFile();
    FallBackToStandardBack();
    return LoadBuiltInBack("011");
  }
  return LoadBuiltInBack(DeckNumber());
}

QImage CardGraphics::LoadBuiltInBack(std::string_view deck) {
  const char size = SizeLetter();
  QImage back;
  // Only back 011 is drawn at every size; the others are stretched from the standard size.
  if (size != 'B' && deck != "011") {
    loader_.LoadResourceBitmap(back, "DB" + std::string(deck));
    return StretchedToCard(back);
  }
  loader_.LoadResourceBitmap(back, std::string("D") + size + std::string(deck));
  return back;
}

void CardGraphics::FallBackToStandardBack() {
  table_.Write(pos::CustomizedDeck, "N");
  table_.Write(pos::AdditionalDeck, "N");
  table_.Write(pos::BackCard, "011");
  preferences_.WritePreference("Customized_Deck", "");
  preferences_.WritePreference("Additional_Deck", "");
}

void CardGraphics::RoundBackCorners() {
  QImage& back = images_.back;
  if (SizeLetter() != 'X' || back.width() < 4 || back.height() < 4) return;
  if (!IsWhite(back.pixel(3, 1))) return;
  if (back.format() != QImage::Format_ARGB32) back = back.convertToFormat(QImage::Format_ARGB32);
  const int w = back.width();
  const int h = back.height();
  const std::array<QPoint, 12> corners{{{2, 1},
                                        {2, 2},
                                        {1, 2},
                                        {w - 3, 1},
                                        {w - 3, 2},
                                        {w - 2, 2},
                                        {2, h - 2},
                                        {2, h - 3},
                                        {1, h - 3},
                                        {w - 3, h - 2},
                                        {w - 3, h - 3},
                                        {w - 2, h - 3}}};
  for (const QPoint& p : corners) back.setPixel(p, qRgb(255, 255, 255));
}

QImage CardGraphics::StretchedToCard(const QImage& image) const {
  if (image.isNull()) return image;
  return image.scaled(cardWidth_, cardHeight_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void CardGraphics::DeleteRandomReadFile() const {
  std::error_code error;
  std::filesystem::remove(dataFolder_ + "Rnd_read.dat", error);
}

void CardGraphics::ResetCardPreferences() {
  table_.Write(pos::CardSizeClass, "B");
  for (Field flag :
       {pos::CustomizedDeck, pos::CustomizedCardSet, pos::AdditionalCardSet, pos::AdditionalDeck}) {
    table_.Write(flag, "N");
  }
  for (std::string_view key :
       {"Customized_Cards_Set", "Additional_Cards_Set", "Customized_Deck", "Additional_Deck"}) {
    preferences_.WritePreference(key, "");
  }
  preferences_.WritePreference("Card", DefaultCardSetSetting());
  table_.Write(pos::CardSet, DefaultCardSet());
  ApplyCardSize();
}

bool CardGraphics::LoadMarker(std::string_view keyword) {
  const char size = SizeLetter();
  const auto name = MarkerResourceName(keyword, size, DeckNumber());
  if (!name) {
    messages_.InfoMessage("Error: " + std::string(keyword));
    return false;
  }
  if (const auto cached = markers_.find(*name); cached != markers_.end()) {
    images_.marker = cached->second;
    return true;
  }
  const int generation = applyCount_;
  if (!loader_.LoadResourceBitmap(images_.marker, *name) && !Interrupted(generation) &&
      name->front() == 'D') {
    // The back as a marker: backs other than 011 exist at the standard size only, and a
    // player's own back is no resource at all; the loaded back is the right picture.
    images_.marker = images_.back;
  }
  // Markers of class X, and every marker of fitted or high-density cards, take the card's size.
  images_.marker = ScaledToLogical(images_.marker, QSize(cardWidth_, cardHeight_), ratio_);
  if (images_.marker.isNull()) return false;
  markers_.emplace(*name, images_.marker);
  return true;
}

void CardGraphics::CheckCardSet004() {
  if (table_.Read(pos::CardSet) != "004") return;
  if (loader_.LoadLibraryBitmap(Library::Main, "CB004H").isNull()) {
    table_.Write(pos::CardSet, "001");
  }
}

}  // namespace quillon
