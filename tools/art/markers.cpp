#include "tools/art/markers.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "tools/art/drawing_kit.h"

namespace quillon::art {

namespace {

const QColor kInk(255, 255, 255, 215);
const QColor kLine(255, 255, 255, 175);
const QColor kWash(255, 255, 255, 30);

struct MarkerCanvas {
  QPainter& painter;
  QRectF card;  // the whole marker
  double unit;  // one pixel at the standard size
};

void Frame(MarkerCanvas& m, Qt::PenStyle style = Qt::SolidLine) {
  const double pen = std::max(1.0, 1.6 * m.unit);
  // A one-pixel line centred on a pixel's middle stays crisp at the smallest size.
  const double inset = 1 + pen / 2;
  const QRectF r = m.card.adjusted(inset, inset, -inset, -inset);
  QPen line(kLine, pen);
  line.setStyle(style);
  m.painter.setPen(line);
  m.painter.setBrush(kWash);
  const double radius = std::max(1.5, 4.5 * m.unit);
  m.painter.drawRoundedRect(r, radius, radius);
}

void Fill(MarkerCanvas& m, const QPainterPath& path) {
  m.painter.setPen(Qt::NoPen);
  m.painter.setBrush(kInk);
  m.painter.drawPath(path);
}

QRectF Centre(const MarkerCanvas& m, double widthShare, double heightShare) {
  const double w = m.card.width() * widthShare, h = m.card.height() * heightShare;
  return QRectF(m.card.center().x() - w / 2, m.card.center().y() - h / 2, w, h);
}

void Rank(MarkerCanvas& m, const QString& text) {
  QFont font("DejaVu Serif");
  font.setBold(true);
  font.setPixelSize(100);
  const double share = text.size() > 1 ? 0.62 : 0.42;
  Fill(m, FittedText(text, font, Centre(m, share, 0.40)));
}

void AnySuit(MarkerCanvas& m) {
  const QRectF box = Centre(m, 0.62, 0.46);
  const double w = box.width() / 2, h = box.height() / 2;
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
  for (int i = 0; i < 4; ++i) {
    const QRectF cell(box.left() + (i % 2) * w, box.top() + (i / 2) * h, w, h);
    Fill(m, SuitPath(suits[i], cell.adjusted(w * 0.12, h * 0.12, -w * 0.12, -h * 0.12)));
  }
}

void FaceLetters(MarkerCanvas& m) {
  QFont font("DejaVu Serif");
  font.setBold(true);
  font.setPixelSize(100);
  const QRectF box = Centre(m, 0.5, 0.66);
  const double h = box.height() / 3;
  const char* const letters[] = {"J", "Q", "K"};
  for (int i = 0; i < 3; ++i)
    Fill(m, FittedText(letters[i], font,
                       QRectF(box.left(), box.top() + i * h, box.width(), h * 0.86)));
}

// A circular arrow: cards left to turn over again.
void Redeal(MarkerCanvas& m) {
  const QRectF box = Centre(m, 0.58, 0.58 * m.card.width() / m.card.height());
  const double r = box.width() / 2, thick = std::max(1.5, r * 0.28);
  const QPointF c = box.center();
  QPainterPath ring;
  ring.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 60);
  ring.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 60, 290);
  QPainterPathStroker stroker;
  stroker.setWidth(thick);
  stroker.setCapStyle(Qt::FlatCap);
  QPainterPath arrow = stroker.createStroke(ring);
  const double a = 60.0 * M_PI / 180.0;
  const QPointF end(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
  QPainterPath head;
  const double s = thick * 1.6;
  head.moveTo(end + QPointF(-s * 0.9, -s * 0.4));
  head.lineTo(end + QPointF(s * 0.9, s * 0.3));
  head.lineTo(end + QPointF(-s * 0.5, s * 1.3));
  head.closeSubpath();
  Fill(m, arrow.united(head));
}

// A ring with a bar: no more redeals.
void Stop(MarkerCanvas& m) {
  const QRectF box = Centre(m, 0.56, 0.56 * m.card.width() / m.card.height());
  const double thick = std::max(1.5, box.width() * 0.13);
  QPainterPath ring;
  ring.addEllipse(box);
  QPainterPath inner;
  inner.addEllipse(box.adjusted(thick, thick, -thick, -thick));
  QPainterPath bar;
  const QPointF c = box.center();
  const double l = box.width() / 2 - thick / 2;
  QTransform t;
  t.translate(c.x(), c.y());
  t.rotate(-45);
  QPainterPath rect;
  rect.addRect(QRectF(-l, -thick / 2, 2 * l, thick));
  Fill(m, ring.subtracted(inner).united(t.map(rect)));
}

void DownArrow(MarkerCanvas& m) {
  const QRectF b = Centre(m, 0.46, 0.42);
  QPainterPath p;
  const double shaft = b.width() * 0.32;
  p.moveTo(b.center().x() - shaft / 2, b.top());
  p.lineTo(b.center().x() + shaft / 2, b.top());
  p.lineTo(b.center().x() + shaft / 2, b.top() + b.height() * 0.5);
  p.lineTo(b.right(), b.top() + b.height() * 0.5);
  p.lineTo(b.center().x(), b.bottom());
  p.lineTo(b.left(), b.top() + b.height() * 0.5);
  p.lineTo(b.center().x() - shaft / 2, b.top() + b.height() * 0.5);
  p.closeSubpath();
  Fill(m, p);
}

// Small card outlines, fanned (the waste) or in a row (a deal of one card to each pile).
void SmallCards(MarkerCanvas& m, bool fanned) {
  const double w = m.card.width() * 0.32, h = m.card.height() * 0.3;
  const QPointF c = m.card.center();
  QPen pen(kInk, std::max(1.0, 1.3 * m.unit));
  m.painter.setPen(pen);
  m.painter.setBrush(QColor(255, 255, 255, 40));
  for (int i = -1; i <= 1; ++i) {
    m.painter.save();
    m.painter.translate(c.x() + (fanned ? i * w * 0.35 : i * w * 0.9),
                        c.y() + (fanned ? h * 0.1 : 0));
    if (fanned) m.painter.rotate(i * 16);
    m.painter.drawRoundedRect(QRectF(-w / 2, -h / 2, w * (fanned ? 1 : 0.75), h), 2 * m.unit,
                              2 * m.unit);
    m.painter.restore();
  }
}

void Chevrons(MarkerCanvas& m) {
  const QRectF b = Centre(m, 0.5, 0.5);
  QPainterPath all;
  for (int i = 0; i < 3; ++i) {
    const double top = b.top() + i * b.height() / 3;
    QPainterPath v;
    v.moveTo(b.left(), top);
    v.lineTo(b.center().x(), top + b.height() * 0.22);
    v.lineTo(b.right(), top);
    v.lineTo(b.right(), top + b.height() * 0.1);
    v.lineTo(b.center().x(), top + b.height() * 0.32);
    v.lineTo(b.left(), top + b.height() * 0.1);
    v.closeSubpath();
    all = all.united(v);
  }
  Fill(m, all);
}

void Hatch(MarkerCanvas& m) {
  m.painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
  const QRectF r = m.card.adjusted(4, 4, -4, -4);
  for (double x = r.left() - r.height(); x < r.right(); x += 4)
    m.painter.drawLine(QLineF(std::max(x, r.left()), r.top() + std::max(0.0, r.left() - x),
                              std::min(x + r.height(), r.right()),
                              r.bottom() - std::max(0.0, x + r.height() - r.right())));
}

void SmallSquare(MarkerCanvas& m) {
  m.painter.setPen(QPen(kInk, 1));
  m.painter.setBrush(Qt::NoBrush);
  m.painter.drawRect(Centre(m, 0.4, 0.3));
}

using Drawing = std::function<void(MarkerCanvas&)>;

const std::map<QString, Drawing>& Drawings() {
  static const std::map<QString, Drawing> drawings = [] {
    std::map<QString, Drawing> d;
    d["001"] = [](MarkerCanvas&) {};
    d["002"] = Hatch;
    d["003"] = [](MarkerCanvas& m) { Rank(m, "Q"); };
    d["004"] = AnySuit;
    d["005"] = DownArrow;
    d["006"] = [](MarkerCanvas& m) { Rank(m, "J"); };
    d["007"] = SmallSquare;
    d["008"] = Stop;
    d["009"] = FaceLetters;
    d["010"] = [](MarkerCanvas& m) { Rank(m, "A"); };
    d["011"] = [](MarkerCanvas& m) { Rank(m, "K"); };
    for (int rank = 2; rank <= 10; ++rank)
      d[QString("%1").arg(10 + rank, 3, 10, QChar('0'))] = [rank](MarkerCanvas& m) {
        Rank(m, QString::number(rank));
      };
    d["021"] = [](MarkerCanvas& m) { SmallCards(m, false); };
    d["022"] = Redeal;
    d["_WASTE"] = [](MarkerCanvas& m) { SmallCards(m, true); };
    d["_TABLEAU"] = Chevrons;
    return d;
  }();
  return drawings;
}

}  // namespace

std::optional<Picture> MakeMarker(const ManifestRow& row, const ArtSources&) {
  static const QRegularExpression markerName("^W[XSBML]([0-9]{3}|_WASTE|_TABLEAU)$");
  const auto match = markerName.match(row.name);
  if (!match.hasMatch()) return std::nullopt;
  const auto drawing = Drawings().find(match.captured(1));
  if (drawing == Drawings().end()) return std::nullopt;
  QImage image = Canvas(row.width, row.height);
  QPainter painter(&image);
  Smooth(painter);
  MarkerCanvas canvas{painter, QRectF(0, 0, row.width, row.height), row.width / 71.0};
  // The empty slot is dashed so that it reads as "nothing here" rather than as a card.
  Frame(canvas, match.captured(1) == "001" ? Qt::DashLine : Qt::SolidLine);
  drawing->second(canvas);
  painter.end();
  return Picture{KeyTransparent(image, QColor(0, 128, 0)), {}};
}

}  // namespace quillon::art
