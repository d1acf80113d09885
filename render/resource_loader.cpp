#include "render/resource_loader.h"

#include <QFile>
#include <QPixmap>
#include <algorithm>
#include <array>

#include "render/add_on_lists.h"

namespace quillon {
namespace {

constexpr std::array<std::string_view, 5> AddOnPrefixes{"WX", "DX", "SHADOW_X", "3D_BORDER_X",
                                                        "JOKER_X"};

constexpr std::array<std::string_view, 6> CursorNames{"CUR_ARROW1",      "CUR_ARROW2",
                                                      "CUR_RIGHT_HAND1", "CUR_RIGHT_HAND2",
                                                      "CUR_LEFT_HAND1",  "CUR_LEFT_HAND2"};

constexpr int SystemHandCursor = 30;
constexpr int DefaultArrowSetting = 10;

QImage ReadResourceImage(const QString& path) {
  if (!QFile::exists(path)) return {};
  QImage image(path);
  return image;
}

int TextNumber(const QImage& image, const char* key) {
  bool ok = false;
  const int value = image.text(key).toInt(&ok);
  return ok ? value : 0;
}

}  // namespace

bool IsAddOnResourceName(std::string_view name) {
  for (std::string_view prefix : AddOnPrefixes) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

std::optional<std::string> CursorResourceName(int number) {
  const int series = number / 10;
  const int index = number % 10;
  if ((series != 1 && series != 2) || index < 0 || index > 5) return std::nullopt;
  return std::string(CursorNames[static_cast<std::size_t>(index)]) + (series == 1 ? "A" : "B");
}

ResourceLoader::ResourceLoader(ResourceLibraries& libraries, MessageSink& messages)
    : libraries_(libraries), messages_(messages) {}

bool ResourceLoader::LoadResourceBitmap(QImage& bitmap, std::string_view name) {
  bitmap = QImage();
  Library library = Library::Main;
  if (IsAddOnResourceName(name)) {
    library = Library::AddOn;
    if (!libraries_.Open(library)) {
      messages_.InfoMessage("Can't find/load " + libraries_.LibraryPath(library));
      if (onAddOnFailure_) onAddOnFailure_();
      return false;
    }
  }
  bitmap = LoadLibraryBitmap(library, name);
  return !bitmap.isNull();
}

QImage ResourceLoader::LoadLibraryBitmap(Library library, std::string_view name) {
  if (name.empty() || !libraries_.Open(library)) return {};
  return ReadResourceImage(ResourceLibraries::ResourcePath(library, std::string(name) + ".png"));
}

QImage ResourceLoader::LoadAddOnItem(Library library, const std::string& name) {
  QImage item = LoadLibraryBitmap(library, name);
  if (!item.isNull() || name.empty()) return item;
  const char* kind = library == Library::CardSets ? "cards"
                     : library == Library::Decks  ? "decks"
                                                  : "backgrounds";
  return LoadLibraryBitmap(library,
                           LookUpAddOnResource(libraries_.ProgramFolder(), name, kind, messages_));
}

std::optional<CursorImage> ResourceLoader::LoadResourceCursor(std::string_view name) {
  QImage image = LoadLibraryBitmap(Library::Main, name);
  if (image.isNull()) return std::nullopt;
  const QPoint hotSpot(std::clamp(TextNumber(image, "HotSpotX"), 0, image.width() - 1),
                       std::clamp(TextNumber(image, "HotSpotY"), 0, image.height() - 1));
  return CursorImage{std::move(image), hotSpot};
}

std::optional<QCursor> ResourceLoader::LoadScreenCursor(int number) {
  if (number == SystemHandCursor) return QCursor(Qt::PointingHandCursor);
  const auto name = CursorResourceName(number);
  if (!name) return std::nullopt;
  const auto cursor = LoadResourceCursor(*name);
  if (!cursor) return std::nullopt;
  return MakeCursor(*cursor);
}

QCursor ResourceLoader::MainWindowCursor(int setting) {
  if (setting == DefaultArrowSetting) return QCursor(Qt::ArrowCursor);
  return LoadScreenCursor(setting).value_or(QCursor(Qt::ArrowCursor));
}

std::optional<QUrl> ResourceLoader::SoundUrl(std::string_view name) const {
  if (name.empty() || !libraries_.IsOpen(Library::Main)) return std::nullopt;
  const QString path = ResourceLibraries::ResourcePath(Library::Main, std::string(name) + ".wav");
  if (!QFile::exists(path)) return std::nullopt;
  return QUrl("qrc" + path);
}

QImage WithTransparentColour(const QImage& image, QRgb key) {
  if (image.isNull()) return image;
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb keyColour = key & RGB_MASK;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      if ((line[x] & RGB_MASK) == keyColour && qAlpha(line[x]) == 255) line[x] = 0;
    }
  }
  return out;
}

QCursor MakeCursor(const CursorImage& cursor) {
  return QCursor(QPixmap::fromImage(cursor.image), cursor.hotSpot.x(), cursor.hotSpot.y());
}

}  // namespace quillon
