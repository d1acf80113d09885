#pragma once
// Pictures, cursors and sounds by resource name.
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/message_sink.h"
#include "render/resource_libraries.h"

namespace quillon {

// A cursor picture and the point of it that touches the screen position.
struct CursorImage {
  QImage image;
  QPoint hotSpot;
};

// True for the names kept in plus/soladd.rgf: those beginning "WX", "DX", "SHADOW_X",
// "3D_BORDER_X" or "JOKER_X" (case-sensitive).
bool IsAddOnResourceName(std::string_view name);

// The resource name of screen cursor number 10..15 or 20..25; nothing for other numbers
// (30 is the system's hand cursor, which is no resource).
std::optional<std::string> CursorResourceName(int number);

class ResourceLoader {
 public:
  ResourceLoader(ResourceLibraries& libraries, MessageSink& messages);

  // Called after "Can't find/load" for plus/soladd.rgf has been shown: the card preferences
  // go back to the standard cards.
  void SetAddOnFailureHandler(std::function<void()> handler) {
    onAddOnFailure_ = std::move(handler);
  }

  // Loads the bitmap `name` into `bitmap`; true when one was obtained. Names of the add-on
  // library come from plus/soladd.rgf, all others from SOL.RGF. A missing resource is not
  // reported: the bitmap is left empty.
  bool LoadResourceBitmap(QImage& bitmap, std::string_view name);
  // A bitmap of one library by its resource name; a null image when it is not there.
  QImage LoadLibraryBitmap(Library library, std::string_view name);
  // An item of an add-on library (card sets, decks, backgrounds) by the name a setting holds:
  // its resource name, or else its display name in the library's list file.
  QImage LoadAddOnItem(Library library, const std::string& name);
  std::optional<CursorImage> LoadResourceCursor(std::string_view name);
  // The cursor of screen cursor number 10..15, 20..25 (from SOL.RGF) or 30 (the system hand).
  std::optional<QCursor> LoadScreenCursor(int number);
  // The main window's cursor for the "Cursor" setting: 10 is the default arrow, any other
  // value a screen cursor number; an unknown number gives the arrow too.
  QCursor MainWindowCursor(int setting);
  // The sound's resource URL for QSoundEffect ("qrc:/SOL/Won.wav"); nothing when SOL.RGF has
  // no such sound.
  std::optional<QUrl> SoundUrl(std::string_view name) const;

  ResourceLibraries& Libraries() { return libraries_; }

 private:
  ResourceLibraries& libraries_;
  MessageSink& messages_;
  std::function<void()> onAddOnFailure_;
};

// The image with every pixel of colour `key` made fully transparent.
QImage WithTransparentColour(const QImage& image, QRgb key);

// Turns a cursor picture into a cursor (needs a running QGuiApplication).
QCursor MakeCursor(const CursorImage& cursor);

}  // namespace quillon
