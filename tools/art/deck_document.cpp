#include "tools/art/deck_document.h"

#include <zlib.h>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include "tools/art/art_error.h"

namespace quillon::art {

namespace {

QByteArray Gunzip(const QByteArray& packed, const QString& path) {
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
    throw ArtError(path.toStdString(), 0, "cannot unpack");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  QByteArray text;
  char chunk[1 << 16];
  int result = Z_OK;
  while (result == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    result = inflate(&stream, Z_NO_FLUSH);
    text.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
  }
  inflateEnd(&stream);
  if (result != Z_STREAM_END)
    throw ArtError(path.toStdString(), 0, "the packed SVG deck is damaged");
  return text;
}

QByteArray AsTrueColourPng(const QByteArray& encoded) {
  const QImage image = QImage::fromData(QByteArray::fromBase64(encoded));
  if (image.isNull()) return {};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "png");
  return png.toBase64();
}

}  // namespace

QByteArray ReadDeckDocument(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw ArtError(path.toStdString(), 0, "cannot open this card deck");
  const QByteArray raw = file.readAll();
  const QByteArray text = raw.startsWith("\x1f\x8b") ? Gunzip(raw, path) : raw;

  static const QRegularExpression embedded(
      R"(data:image/(png|jpeg|jpg);base64,([A-Za-z0-9+/=\s]+))");
  const QString svg = QString::fromUtf8(text);
  QString result;
  qsizetype copied = 0;
  for (auto it = embedded.globalMatch(svg); it.hasNext();) {
    const auto match = it.next();
    QString data = match.captured(2);
    data.remove(QRegularExpression(R"(\s)"));
    const QByteArray png = AsTrueColourPng(data.toLatin1());
    if (png.isEmpty()) continue;  // left as it is; the renderer skips what it cannot read
    result += svg.mid(copied, match.capturedStart() - copied);
    result += "data:image/png;base64," + QString::fromLatin1(png);
    copied = match.capturedEnd();
  }
  result += svg.mid(copied);
  return result.toUtf8();
}

}  // namespace quillon::art
