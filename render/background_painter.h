#pragma once
// The table's cloth behind the cards: the default green, a plain or faded colour, a picture of
// the graphics library (tiled, or screen-sized from number 500), a picture file of the player
// or a picture of the add-on library.
#include <QColor>
#include <QImage>
#include <filesystem>
#include <string>

#include "core/message_sink.h"
#include "core/table.h"
#include "render/preference_store.h"
#include "render/resource_loader.h"

namespace quillon {

// Kinds of background: 0 default green, 1 colour, 2 the player's file, 3 add-on picture, 4 a
// library picture (its number apart: a picture numbered 1 to 3 is a picture, not a kind).
inline constexpr int DefaultBackground = 0;
inline constexpr int ColourBackground = 1;
inline constexpr int PictureFileBackground = 2;
inline constexpr int AddOnBackground = 3;
inline constexpr int LibraryPictureBackground = 4;
inline constexpr int FirstScreenSizedPicture = 500;
// The colour value of the default cloth (dark green).
inline constexpr long long DefaultGreenValue = 32768;

struct BackgroundChoice {
  int kind = DefaultBackground;
  long long colour = DefaultGreenValue;  // a colour value; negative values are system colours
  long long fixedColour = 0;             // a positive value replaces the colour
  int picture = 0;                       // the library picture's number ("Background_bmp")
  bool operator==(const BackgroundChoice&) const = default;
};

// The colour of a colour value: blue, green and red bytes from the low end, or a system colour
// (the high bit set, its index in the low byte).
QColor ColourFromValue(long long value);

// Gives the empty background fields their defaults and reads the choice from them.
BackgroundChoice ChooseBackground(Table& table);

// Fills `rect` with 256 bands that darken from `colour` at the top to black at the bottom.
void PaintFade(QImage& target, const QRect& rect, QColor colour);
// Covers width x height of the target from (0, 0) with copies of the picture.
void TileImage(QImage& target, int width, int height, const QImage& picture);

class BackgroundPainter {
 public:
  BackgroundPainter(Table& table, ResourceLoader& loader, MessageSink& messages);

  void SetPreferences(PreferenceStore* preferences) { preferences_ = preferences; }
  void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
  // With the vertical scroll bar the fade reaches further down, past the visible table.
  void SetScrollBarVisible(bool visible) { scrollBarVisible_ = visible; }

  // Paints the background the settings choose over the whole target.
  void PaintTableBackground(QImage& target);
  // Paints one kind; `fileName` is the picture file or add-on name (empty: the setting's).
  void PaintBackground(QImage& target, const BackgroundChoice& choice,
                       const std::string& fileName = {});

 private:
  void PaintColour(QImage& target, QColor colour);
  void PaintPictureFile(QImage& target, const std::string& fileName);
  void PaintAddOnPicture(QImage& target, const std::string& name);
  void PaintLibraryPicture(QImage& target, int number);
  // After a missing picture: back to the default green, and the settings no longer name it.
  void FallBackToDefault(QImage& target);
  std::string PictureFilePath(const std::string& name) const;
  std::string Preference(std::string_view key) const;

  Table& table_;
  ResourceLoader& loader_;
  MessageSink& messages_;
  PreferenceStore* preferences_ = nullptr;
  std::filesystem::path dataFolder_;
  bool scrollBarVisible_ = false;
};

}  // namespace quillon
