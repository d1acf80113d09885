#include "tools/art/window_icons.h"

#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <map>

#include "tools/art/art_error.h"
#include "tools/art/drawing_kit.h"
#include "tools/art/small_cards.h"

namespace quillon::art {

namespace {

// Toolbar, tree and button pictures are masked by the colour of their pixel (0,0).
const QColor kMaskColour(255, 0, 255);

struct ButtonIcon {
  const char* button;
  const char* icon;  // Adwaita icon name
  QColor tint;       // colour of the small XP-style picture
};
const ButtonIcon kButtons[] = {
    {"NEW", "document-new", QColor(40, 120, 200)},
    {"OPEN", "document-open", QColor(200, 140, 30)},
    {"RESTART", "view-refresh", QColor(30, 150, 70)},
    {"SAVE", "document-save", QColor(50, 90, 170)},
    {"UNDO", "edit-undo", QColor(40, 110, 190)},
    {"REDO", "edit-redo", QColor(40, 110, 190)},
    {"AUTOPLAY", "media-playback-start", QColor(30, 150, 70)},
    {"STAT", "x-office-spreadsheet", QColor(30, 130, 90)},
    {"RULES", "help-browser", QColor(50, 100, 190)},
    {"EXIT", "application-exit", QColor(190, 40, 40)},
    {"RESTORE_AFTER_F11", "view-restore", QColor(80, 80, 90)},
};
const QColor kClassicInk(52, 58, 70);

QString FindIcon(const ArtSources& sources, const QStringList& candidates) {
  for (const QString& relative : candidates) {
    const QString path = sources.iconDir + "/" + relative;
    if (QFile::exists(path)) return path;
  }
  throw ArtError((sources.iconDir + "/" + candidates.first()).toStdString(), 0,
                 "icon not found; install the package adwaita-icon-theme");
}

QImage Tinted(const QImage& shape, QColor colour) {
  QImage out = shape;
  QPainter painter(&out);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(out.rect(), colour);
  return out;
}

QImage Symbolic(const ArtSources& sources, const QString& icon, int size, QColor colour) {
  const QString path = FindIcon(
      sources,
      {"scalable/actions/" + icon + "-symbolic.svg", "scalable/legacy/" + icon + "-symbolic.svg",
       "scalable/mimetypes/" + icon + "-symbolic.svg", "scalable/apps/" + icon + "-symbolic.svg"});
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) throw ArtError(path.toStdString(), 1, "cannot read this icon");
  QImage image = Canvas(size, size);
  QPainter painter(&image);
  Smooth(painter);
  renderer.render(&painter, QRectF(0, 0, size, size));
  painter.end();
  return Tinted(image, colour);
}

QImage FullColour(const ArtSources& sources, const QString& icon, int size) {
  const QString folder = QString("%1x%1/").arg(size);
  const QString path =
      FindIcon(sources, {folder + "legacy/" + icon + ".png", folder + "mimetypes/" + icon + ".png",
                         folder + "apps/" + icon + ".png"});
  QImage image(path);
  if (image.isNull() || image.size() != QSize(size, size))
    throw ArtError(path.toStdString(), 0,
                   "icon is not a " + std::to_string(size) + " pixel picture");
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Disabled buttons: grey and faint, the way toolkits show them.
QImage Disabled(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      const QRgb p = out.pixel(x, y);
      const int grey = 96 + qGray(p) / 3;
      out.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(p) * 45 / 100));
    }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::optional<Picture> Toolbar(const ManifestRow& row, const ArtSources& sources) {
  static const QRegularExpression name("^(2000_)?TB_([A-Z0-9_]+?)_(SMALL|LARGE)(_DIS)?$");
  const auto match = name.match(row.name);
  if (!match.hasMatch()) return std::nullopt;
  for (const auto& button : kButtons) {
    if (match.captured(2) != button.button) continue;
    const bool classic = !match.captured(1).isEmpty();
    const int size = row.width;
    QImage image = classic ? Symbolic(sources, button.icon, size, kClassicInk)
                   : match.captured(3) == "LARGE"
                       ? FullColour(sources, button.icon, size)
                       : Symbolic(sources, button.icon, size, button.tint);
    if (!match.captured(4).isEmpty()) image = Disabled(image);
    return Picture{KeyTransparent(image, kMaskColour), {}};
  }
  return std::nullopt;
}

std::optional<Picture> PlayerButton(const ManifestRow& row, const ArtSources& sources) {
  static const std::map<QString, std::pair<const char*, QColor>> buttons = {
      {"BTN_NEW", {"list-add", QColor(30, 150, 70)}},
      {"BTN_EDIT", {"document-edit", QColor(40, 110, 190)}},
      {"BTN_DELETE", {"edit-delete", QColor(190, 40, 40)}}};
  const auto found = buttons.find(row.name);
  if (found == buttons.end()) return std::nullopt;
  return Picture{
      KeyTransparent(Symbolic(sources, found->second.first, row.width, found->second.second),
                     kMaskColour),
      {}};
}

std::optional<Picture> SuitSymbol(const ManifestRow& row, const ArtSources&) {
  static const std::map<QString, Suit> suits = {{"SUIT_HEARTS", Suit::Hearts},
                                                {"SUIT_DIAMONDS", Suit::Diamonds},
                                                {"SUIT_CLUBS", Suit::Clubs},
                                                {"SUIT_SPADES", Suit::Spades}};
  const auto found = suits.find(row.name);
  if (found == suits.end()) return std::nullopt;
  QImage image = Canvas(row.width, row.height);
  QPainter painter(&image);
  Smooth(painter);
  painter.setPen(Qt::NoPen);
  painter.setBrush(SuitColor(found->second));
  painter.drawPath(SuitPath(found->second, QRectF(0, 0, row.width, row.height)));
  painter.end();
  return Picture{KeyTransparent(image, Qt::white), {}};
}

std::optional<Picture> StatusBarPile(const ManifestRow& row, const ArtSources&) {
  if (!row.name.startsWith("STATUSBAR_")) return std::nullopt;
  const QString kind = row.name.mid(10);
  QImage image = Canvas(row.width, row.height);
  QPainter painter(&image);
  Smooth(painter);
  const QSizeF card(9, 12);
  if (kind == "STOCK") {
    for (int i = 2; i >= 0; --i) DrawSmallCard(painter, QRectF(QPointF(2 + i, 1 + i), card), false);
  } else if (kind == "WASTE") {
    for (int i = 0; i < 3; ++i) DrawSmallCard(painter, QRectF(QPointF(1 + 2.5 * i, 2), card), true);
  } else if (kind == "FOUNDATION") {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 170, 40));
    painter.drawRoundedRect(QRectF(1, 12, 14, 3.5), 1, 1);
    DrawSmallCard(painter, QRectF(QPointF(3.5, 0.5), card), true, "A");
  } else if (kind == "TABLEAU") {
    for (int i = 0; i < 3; ++i)
      DrawSmallCard(painter, QRectF(QPointF(3.5, 0.5 + 1.6 * i), QSizeF(9, 10.5)), i == 2);
  } else if (kind == "RESERVE") {
    QPen dashed(QColor(60, 60, 60), 1, Qt::DotLine);
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 11, 13), 1.5, 1.5);
    DrawSmallCard(painter, QRectF(QPointF(5, 2.5), card), true);
  } else {
    return std::nullopt;
  }
  painter.end();
  return Picture{KeyTransparent(image, kMaskColour), {}};
}

// Folders of the group tree, each family with its own colour.
std::optional<Picture> TreeFolder(const ManifestRow& row, const ArtSources&) {
  static const QRegularExpression name("^([NFSDCTI]_)?TREE([1-5])$");
  const auto match = name.match(row.name);
  if (!match.hasMatch()) return std::nullopt;
  static const std::map<QString, QColor> colours = {
      {"", QColor(222, 176, 60)},    {"N_", QColor(230, 120, 40)}, {"F_", QColor(90, 160, 90)},
      {"S_", QColor(120, 110, 190)}, {"D_", QColor(200, 80, 80)},  {"C_", QColor(60, 150, 170)},
      {"T_", QColor(70, 120, 200)},  {"I_", QColor(150, 150, 150)}};
  const QColor colour = colours.at(match.captured(1));
  const int state = match.captured(2).toInt();
  QImage image = Canvas(16, 16);
  QPainter painter(&image);
  Smooth(painter);
  painter.setPen(QPen(colour.darker(170), 1));
  if (state == 2) {  // open folder
    painter.setBrush(colour.darker(115));
    painter.drawRoundedRect(QRectF(1.5, 3.5, 13, 10), 1, 1);
    QPolygonF flap({QPointF(3.5, 6.5), QPointF(15.5, 6.5), QPointF(13, 13.5), QPointF(1.5, 13.5)});
    painter.setBrush(colour.lighter(120));
    painter.drawPolygon(flap);
  } else {
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(1.5, 2.5, 6, 3), 1, 1);
    painter.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 1, 1);
    if (state >= 3) {  // the "new games" group: a star on the folder
      QPainterPath star;
      for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 1.6 : 3.8, a = M_PI / 2 + i * M_PI / 5;
        const QPointF p(8 + r * std::cos(a), 9.2 - r * std::sin(a));
        i ? star.lineTo(p) : star.moveTo(p);
      }
      star.closeSubpath();
      painter.setPen(Qt::NoPen);
      painter.setBrush(state == 3   ? QColor(255, 240, 120)
                       : state == 4 ? QColor(255, 255, 255)
                                    : QColor(255, 200, 80));
      painter.drawPath(star);
    }
  }
  painter.end();
  return Picture{KeyTransparent(image, kMaskColour), {}};
}

void Badge(QPainter& painter, const QString& kind) {
  if (kind.isEmpty()) return;
  const QRectF disc(8.5, 8.5, 7, 7);
  const QColor colour = kind == "_WIN"     ? QColor(30, 160, 60)
                        : kind == "_NOWIN" ? QColor(200, 40, 40)
                                           : QColor(150, 150, 150);
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(colour);
  painter.drawEllipse(disc);
  painter.setPen(QPen(Qt::white, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (kind == "_WIN") {
    painter.drawPolyline(
        QPolygonF({QPointF(10.3, 12.1), QPointF(11.6, 13.4), QPointF(13.8, 10.5)}));
  } else if (kind == "_NOWIN") {
    painter.drawLine(QPointF(10.6, 10.6), QPointF(13.4, 13.4));
    painter.drawLine(QPointF(13.4, 10.6), QPointF(10.6, 13.4));
  }
}

// Qt's qHash is seeded per process; pictures must not change from one build to the next.
uint StableHash(const QString& text) {
  uint hash = 2166136261u;  // FNV-1a
  for (const QChar c : text) hash = (hash ^ c.unicode()) * 16777619u;
  return hash;
}

// A game type: a small card in the type's colour, with a badge for won, lost or not played.
std::optional<Picture> GameType(const ManifestRow& row, const ArtSources&) {
  static const QRegularExpression name(
      "^TREE5_([A-Z0-9]+(?:_GAMES|_TYPE))(_WIN|_NOWIN|_NOPLAYED)?$");
  const auto match = name.match(row.name);
  if (!match.hasMatch()) return std::nullopt;
  const QString type = match.captured(1);
  const uint hue = StableHash(type) % 360u;
  const QColor colour = QColor::fromHsv(int(hue), 150, 190);
  QImage image = Canvas(16, 16);
  QPainter painter(&image);
  Smooth(painter);
  painter.setPen(QPen(QColor(90, 90, 90), 1));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(QRectF(1.5, 0.5, 10, 13), 1.5, 1.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawRoundedRect(QRectF(3, 2, 7, 10), 1, 1);
  const Suit suit = static_cast<Suit>(hue % 4);
  painter.setBrush(Qt::white);
  painter.drawPath(SuitPath(suit, QRectF(4, 4, 5, 6)));
  Badge(painter, match.captured(2));
  painter.end();
  return Picture{KeyTransparent(image, kMaskColour), {}};
}

// Class pictures: a gauge of five segments.
std::optional<Picture> ClassGauge(const ManifestRow& row, const ArtSources&) {
  static const std::map<QString, std::pair<int, QColor>> levels = {
      {"PROG_TIME_QUICK", {1, QColor(60, 140, 220)}},
      {"PROG_TIME_MEDIUM", {3, QColor(60, 140, 220)}},
      {"PROG_TIME_LONG", {5, QColor(60, 140, 220)}},
      {"PROG_DIFF_EASY", {1, QColor(60, 170, 80)}},
      {"PROG_DIFF_MEDIUM", {3, QColor(230, 160, 30)}},
      {"PROG_DIFF_HARD", {5, QColor(210, 50, 40)}},
      {"PROG_CHAN_VERYLOW", {1, QColor(150, 90, 200)}},
      {"PROG_CHAN_LOW", {2, QColor(150, 90, 200)}},
      {"PROG_CHAN_MEDIUM", {3, QColor(150, 90, 200)}},
      {"PROG_CHAN_HIGH", {4, QColor(150, 90, 200)}},
      {"PROG_CHAN_VERYHIGH", {5, QColor(150, 90, 200)}},
      {"PROG_SKILL_CHANCEONLY", {1, QColor(20, 150, 150)}},
      {"PROG_SKILL_MOSTLYCHANCE", {2, QColor(20, 150, 150)}},
      {"PROG_SKILL_MODERATE", {3, QColor(20, 150, 150)}},
      {"PROG_SKILL_MOSTLYSKILL", {4, QColor(20, 150, 150)}},
      {"PROG_SKILL_DIFFICULT", {5, QColor(20, 150, 150)}},
      {"PROG_DISABLED", {0, QColor(160, 160, 160)}}};
  const auto found = levels.find(row.name);
  if (found == levels.end()) return std::nullopt;
  QImage image = Canvas(row.width, row.height);
  QPainter painter(&image);
  Smooth(painter);
  const double gap = 2, w = (row.width - 2 - 4 * gap) / 5.0;
  for (int i = 0; i < 5; ++i) {
    const bool lit = i < found->second.first;
    const QColor colour = lit ? found->second.second : QColor(222, 222, 222);
    painter.setPen(QPen(colour.darker(135), 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(1.5 + i * (w + gap), 3.5, w - 1, row.height - 7), 2, 2);
  }
  painter.end();
  return Picture{KeyTransparent(image, kMaskColour), {}};
}

}  // namespace

std::optional<Picture> MakeWindowIcon(const ManifestRow& row, const ArtSources& sources) {
  for (auto* maker :
       {Toolbar, PlayerButton, SuitSymbol, StatusBarPile, TreeFolder, GameType, ClassGauge})
    if (auto picture = maker(row, sources)) return picture;
  return std::nullopt;
}

}  // namespace quillon::art
