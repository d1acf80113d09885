#include "tools/art/showcase.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include "tools/art/card_decks.h"
#include "tools/art/drawing_kit.h"

namespace quillon::art {

namespace {

void Felt(QPainter& painter, const QRectF& area) {
  QRadialGradient light(area.center() - QPointF(0, area.height() * 0.1), area.width() * 0.7);
  light.setColorAt(0, QColor(34, 140, 64));
  light.setColorAt(1, QColor(6, 56, 26));
  painter.fillRect(area, light);
}

// A fan of real cards of the default deck, rendered at the size they are shown.
void CardFan(QPainter& painter, const ArtSources& sources, QPointF pivot, int cardWidth,
             double spread) {
  const char* const cards[] = {"jack_club", "queen_diamond", "king_spade", "1_heart"};
  const int cardHeight = cardWidth * 96 / 71;
  for (int i = 0; i < 4; ++i) {
    painter.save();
    painter.translate(pivot);
    painter.rotate((i - 1.5) * spread);
    const QRectF face(-cardWidth / 2.0, -cardHeight * 1.0, cardWidth, cardHeight);
    QPainterPath shape;
    shape.addRoundedRect(face, cardWidth * 0.05, cardWidth * 0.05);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawPath(shape.translated(3, 4));
    painter.setClipPath(shape);
    painter.drawImage(face.topLeft(),
                      RenderDeckCard(sources, "svg-standard", cards[i], cardWidth, cardHeight));
    painter.restore();
  }
}

void Title(QPainter& painter, const QRectF& box, const QString& text, double share) {
  QFont font("DejaVu Serif");
  font.setBold(true);
  font.setPixelSize(100);
  const QPainterPath path =
      FittedText(text, font, QRectF(box.x(), box.y(), box.width() * share, box.height()));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 90));
  painter.drawPath(path.translated(2, 2));
  painter.setBrush(QColor(250, 240, 200));
  painter.drawPath(path);
}

QImage Splash(const ArtSources& sources, int w, int h, bool about) {
  QImage image = Canvas(w, h, Qt::black);
  QPainter painter(&image);
  Smooth(painter);
  Felt(painter, QRectF(0, 0, w, h));
  CardFan(painter, sources, QPointF(w * 0.25, h * 0.88), int(h * 0.36), 13);
  Title(painter, QRectF(w * 0.5, h * 0.3, w * 0.46, h * 0.22), "Quillon", 1.0);
  QFont font("DejaVu Sans");
  font.setPixelSize(100);
  painter.setBrush(QColor(220, 235, 220));
  painter.drawPath(FittedText(about ? "Patience for every day" : "Patience games", font,
                              QRectF(w * 0.53, h * 0.56, w * 0.4, h * 0.07)));
  painter.setPen(QPen(QColor(214, 180, 90), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(3, 3, w - 6, h - 6));
  painter.end();
  return Opaque(image);
}

QImage ProgramIcon(const ArtSources& sources, int size) {
  QImage image = Canvas(size, size);
  QPainter painter(&image);
  Smooth(painter);
  const int cardWidth = size * 52 / 100, cardHeight = cardWidth * 96 / 71;
  const char* const cards[] = {"1_spade", "1_heart"};
  for (int i = 0; i < 2; ++i) {
    painter.save();
    painter.translate(size * (0.42 + 0.16 * i), size * 0.52);
    painter.rotate(i ? 12 : -12);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(-cardWidth / 2.0, -cardHeight / 2.0, cardWidth, cardHeight), 5, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawPath(shape.translated(2, 3));
    painter.setClipPath(shape);
    painter.drawImage(QPointF(-cardWidth / 2.0, -cardHeight / 2.0),
                      RenderDeckCard(sources, "svg-standard", cards[i], cardWidth, cardHeight));
    painter.restore();
  }
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

// The panel behind the poker hand's name and points; the text is drawn by the table.
QImage PokerPanel(int w, int h) {
  QImage image = Canvas(w, h, Qt::white);
  QPainter painter(&image);
  painter.setPen(QColor(120, 120, 120));
  painter.drawRect(0, 0, w - 1, h - 1);
  painter.setPen(QColor(225, 225, 225));
  painter.drawRect(1, 1, w - 3, h - 3);
  painter.end();
  return Opaque(image);
}

QImage Verdict(int size, bool won) {
  QImage image = Canvas(size, size);
  QPainter painter(&image);
  Smooth(painter);
  QRadialGradient glow(QPointF(size * 0.4, size * 0.35), size * 0.6);
  glow.setColorAt(0, won ? QColor(110, 220, 110) : QColor(240, 110, 100));
  glow.setColorAt(1, won ? QColor(20, 130, 40) : QColor(170, 20, 20));
  painter.setPen(QPen(won ? QColor(10, 90, 25) : QColor(110, 10, 10), 2));
  painter.setBrush(glow);
  painter.drawEllipse(QRectF(3, 3, size - 6, size - 6));
  painter.setPen(QPen(Qt::white, size * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (won) {
    painter.drawPolyline(
        QPolygonF({QPointF(size * 0.28, size * 0.52), QPointF(size * 0.44, size * 0.68),
                   QPointF(size * 0.72, size * 0.34)}));
  } else {
    painter.drawLine(QPointF(size * 0.33, size * 0.33), QPointF(size * 0.67, size * 0.67));
    painter.drawLine(QPointF(size * 0.67, size * 0.33), QPointF(size * 0.33, size * 0.67));
  }
  painter.end();
  return KeyTransparent(image, Qt::white);
}

}  // namespace

std::optional<Picture> MakeShowcase(const ManifestRow& row, const ArtSources& sources) {
  if (row.name == "SPLASH") return Picture{Splash(sources, row.width, row.height, false), {}};
  if (row.name == "ABOUT") return Picture{Splash(sources, row.width, row.height, true), {}};
  if (row.name == "PROGRAM_ICON") return Picture{ProgramIcon(sources, row.width), {}};
  if (row.name == "Panel_pk") return Picture{PokerPanel(row.width, row.height), {}};
  if (row.name == "MEMORY_WON") return Picture{Verdict(row.width, true), {}};
  if (row.name == "MEMORY_LOST") return Picture{Verdict(row.width, false), {}};
  return std::nullopt;
}

}  // namespace quillon::art
