#pragma once
// Small drawing helpers shared by the picture makers.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace quillon::art {

enum class Suit { Hearts, Diamonds, Clubs, Spades };

// A blank picture, transparent unless a fill is given.
QImage Canvas(int width, int height, QColor fill = Qt::transparent);

// Turns on every kind of antialiasing.
void Smooth(QPainter& painter);

// The outline of text in a font, scaled and centred to fit the box.
QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box);

// A suit symbol filling the box (centred, aspect kept).
QPainterPath SuitPath(Suit suit, const QRectF& box);
QColor SuitColor(Suit suit);

// Fully transparent pixels get the given colour, so that a loader that keys on a transparent
// colour and one that reads the alpha channel see the same picture.
QImage KeyTransparent(const QImage& image, QColor key);

// The picture as it is written: opaque pictures without an alpha channel.
QImage Opaque(const QImage& image);

// Scales a path drawn in a unit box of the given size to the target box.
QPainterPath FitPath(const QPainterPath& path, const QRectF& from, const QRectF& box);

}  // namespace quillon::art
