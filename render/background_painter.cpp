#include "render/background_painter.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPalette>

#include "core/text.h"
#include "render/ascii_lower.h"
#include "render/device_pixels.h"

namespace quillon {

namespace {

constexpr int FadeBands = 256;
constexpr int ScrolledFadeExtra = 80;
constexpr long long SystemColourFlag = 0x80000000LL;
constexpr int ButtonFaceIndex = 15;
const char* const DefaultSystemColour = "-2147483633";  // the button face
const char* const DefaultFixedColour = "32768";

std::string TrimBlanks(std::string_view text) { return TrimLeftBlanks(TrimRightBlanks(text)); }

long long ParseNumber(const std::string& text, long long fallback) {
  long long value = 0;
  return ParseInteger(TrimBlanks(text), value) ? value : fallback;
}

QColor SystemColour(int index) {
  const QPalette palette = QGuiApplication::palette();
  switch (index) {
    case ButtonFaceIndex: return palette.color(QPalette::Button);
    case 5: return palette.color(QPalette::Base);    // window background
    case 8: return palette.color(QPalette::Text);    // window text
    case 1: return palette.color(QPalette::Window);  // desktop
    default: return palette.color(QPalette::Window);
  }
}

bool IsJpegName(const std::string& name) {
  const std::string lower = AsciiLower(name);
  return lower.find(".jpg") != std::string::npos || lower.find(".jpe") != std::string::npos ||
         lower.find(".jpeg") != std::string::npos;
}

}  // namespace

QColor ColourFromValue(long long value) {
  if (value < 0) value += 2 * SystemColourFlag;  // a signed 32-bit system colour
  if (value & SystemColourFlag) return SystemColour(static_cast<int>(value & 0xFF));
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

BackgroundChoice ChooseBackground(Table& table) {
  if (TrimBlanks(table.Read(pos::BackgroundPicture)).empty())
    table.Write(pos::BackgroundPicture, "0");
  if (TrimBlanks(table.Read(pos::BackgroundColour)).empty()) {
    table.Write(pos::BackgroundColour, DefaultSystemColour);
  }
  if (TrimBlanks(table.Read(pos::BackgroundFixedColour)).empty()) {
    table.Write(pos::BackgroundFixedColour, DefaultFixedColour);
  }
  if (table.Read(pos::BackgroundDefault) == "Y") return {DefaultBackground, DefaultGreenValue, 0};
  if (table.Read(pos::CustomizedBackground) == "Y") return {PictureFileBackground, 0, 0};
  if (table.Read(pos::AdditionalBackground) == "Y") return {AddOnBackground, 0, 0};
  const long long picture = ParseNumber(table.Read(pos::BackgroundPicture), 0);
  if (picture != 0) return {LibraryPictureBackground, 0, 0, static_cast<int>(picture)};
  return {ColourBackground, ParseNumber(table.Read(pos::BackgroundColour), DefaultGreenValue),
          ParseNumber(table.Read(pos::BackgroundFixedColour), 0)};
}

void PaintFade(QImage& target, const QRect& rect, QColor colour) {
  QPainter painter(&target);
  const int height = rect.height();
  const int bottom = rect.top() + height;
  for (int i = 0; i < FadeBands; ++i) {
    const int top = bottom - (i + 1) * height / FadeBands;
    const int end = bottom - i * height / FadeBands;
    if (end <= top) continue;
    const QColor band(i * colour.red() / FadeBands, i * colour.green() / FadeBands,
                      i * colour.blue() / FadeBands);
    painter.fillRect(QRect(rect.left(), top, rect.width(), end - top), band);
  }
}

void TileImage(QImage& target, int width, int height, const QImage& picture) {
  const int w = LogicalSize(picture).width();
  const int h = LogicalSize(picture).height();
  if (w <= 0 || h <= 0) return;
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (int x = 0; x <= width; x += w) painter.drawImage(x, 0, picture);
  const QImage band = target.copy(DeviceRect(target, QRect(0, 0, width + w, h)));
  for (int y = h; y <= height; y += h) painter.drawImage(0, y, band);
}

BackgroundPainter::BackgroundPainter(Table& table, ResourceLoader& loader, MessageSink& messages)
    : table_(table), loader_(loader), messages_(messages) {}

void BackgroundPainter::PaintTableBackground(QImage& target) {
  PaintBackground(target, ChooseBackground(table_));
}

void BackgroundPainter::PaintBackground(QImage& target, const BackgroundChoice& choice,
                                        const std::string& fileName) {
  if (choice.kind == DefaultBackground) {
    PaintColour(target, ColourFromValue(DefaultGreenValue));
    return;
  }
  if (choice.kind == ColourBackground || choice.fixedColour != 0) {
    const long long value = choice.fixedColour > 0 ? choice.fixedColour : choice.colour;
    PaintColour(target, ColourFromValue(value));
    return;
  }
  if (choice.kind == PictureFileBackground) {
    PaintPictureFile(target, fileName.empty() ? Preference("Customized_Background") : fileName);
    return;
  }
  if (choice.kind == AddOnBackground) {
    PaintAddOnPicture(target, fileName.empty() ? Preference("Additional_Background") : fileName);
    return;
  }
  PaintLibraryPicture(target, choice.picture);
}

void BackgroundPainter::PaintColour(QImage& target, QColor colour) {
  target.fill(colour);
  if (table_.Read(pos::FadeBackground) != "Y") return;
  const int extra = scrollBarVisible_ ? ScrolledFadeExtra : 1;
  const QSize size = LogicalSize(target);
  PaintFade(target, QRect(0, 0, size.width() + 1, size.height() + extra), colour);
}

std::string BackgroundPainter::PictureFilePath(const std::string& name) const {
  if (name.find('/') != std::string::npos) return name;
  return (dataFolder_ / (name + ".bmp")).string();
}

void BackgroundPainter::PaintPictureFile(QImage& target, const std::string& fileName) {
  const std::string path = PictureFilePath(fileName);
  std::error_code error;
  if (fileName.empty() || !std::filesystem::is_regular_file(path, error)) {
    messages_.InfoMessage("Customized background image not found: " + path);
    FallBackToDefault(target);
    return;
  }
  QImageReader reader(QString::fromStdString(path));
  if (IsJpegName(path)) reader.setFormat("jpeg");
  reader.setDecideFormatFromContent(true);
  const QImage picture = reader.read();
  if (picture.isNull()) return;  // an undecodable file leaves the table as it was
  TileImage(target, LogicalSize(target).width(), LogicalSize(target).height(), picture);
}

void BackgroundPainter::PaintAddOnPicture(QImage& target, const std::string& name) {
  const QImage picture =
      name.empty() ? QImage() : loader_.LoadAddOnItem(Library::Backgrounds, name);
  if (picture.isNull()) {
    messages_.InfoMessage("Error loading the Background: " + name + "\n" +
                          "Please install again Brindle Plus!");
    std::error_code error;
    std::filesystem::remove(dataFolder_ / "Rnd_read.dat", error);
    FallBackToDefault(target);
    return;
  }
  TileImage(target, LogicalSize(target).width(), LogicalSize(target).height(), picture);
}

void BackgroundPainter::PaintLibraryPicture(QImage& target, int number) {
  const QImage picture = loader_.LoadLibraryBitmap(Library::Main, "B" + ZeroFilled(number, 3));
  if (picture.isNull()) {
    // A library without that picture: the table still gets its cloth.
    PaintColour(target, ColourFromValue(DefaultGreenValue));
    return;
  }
  if (number >= FirstScreenSizedPicture) {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
    return;
  }
  TileImage(target, LogicalSize(target).width() + 1, LogicalSize(target).height() + 1, picture);
}

void BackgroundPainter::FallBackToDefault(QImage& target) {
  table_.Write(pos::CustomizedBackground, "N");
  table_.Write(pos::AdditionalBackground, "N");
  table_.Write(pos::BackgroundDefault, "Y");
  table_.Write(pos::FadeBackground, "Y");
  if (preferences_ != nullptr) {
    preferences_->WritePreference("Customized_Background", "");
    preferences_->WritePreference("Additional_Background", "");
    preferences_->WritePreference("Background_Def", "Y");
    preferences_->WritePreference("Fade_Background", "Y");
  }
  PaintTableBackground(target);
}

std::string BackgroundPainter::Preference(std::string_view key) const {
  return preferences_ == nullptr ? std::string() : preferences_->ReadPreference(key);
}

}  // namespace quillon
