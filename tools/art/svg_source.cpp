#include "tools/art/svg_source.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "tools/art/art_error.h"
#include "tools/art/drawing_kit.h"

namespace quillon::art {

namespace {

// QSvgRenderer only says "invalid"; the XML reader finds the line of a syntax fault.
void CheckWellFormed(const QString& path, const QByteArray& data) {
  QXmlStreamReader xml(data);
  while (!xml.atEnd()) xml.readNext();
  if (xml.hasError())
    throw ArtError(path.toStdString(), static_cast<int>(xml.lineNumber()),
                   xml.errorString().toStdString());
}

}  // namespace

QImage RenderSvgFile(const QString& path, int width, int height) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw ArtError(path.toStdString(), 0, "cannot open this SVG source");
  const QByteArray data = file.readAll();
  CheckWellFormed(path, data);
  QSvgRenderer renderer(data);
  if (!renderer.isValid())
    throw ArtError(path.toStdString(), 1, "not a picture the SVG renderer can draw");
  QImage image = Canvas(width, height);
  QPainter painter(&image);
  Smooth(painter);
  renderer.render(&painter, QRectF(0, 0, width, height));
  return image;
}

}  // namespace quillon::art
