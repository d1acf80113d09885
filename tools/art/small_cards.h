#pragma once
// Tiny schematic cards for icons and the game previews.
#include <QPainter>
#include <QRectF>
#include <QString>

namespace quillon::art {

// A white card with a pip (or the given letter) when face up, a blue back otherwise.
void DrawSmallCard(QPainter& painter, const QRectF& rect, bool faceUp, const QString& letter = {});

}  // namespace quillon::art
