#include "tools/art/contact_sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QResource>
#include <algorithm>

#include "tools/art/art_error.h"
#include "tools/art/drawing_kit.h"

namespace quillon::art {

namespace {

constexpr int kSheetWidth = 2000;
constexpr int kGap = 10;
constexpr int kLabel = 14;
const QColor kTable(0, 128, 0);

const QColor kPanel(236, 236, 236);

// Tiles are shown 2 x 2 so that a seam would show; icons are shown twice their size so that
// their pixels can be judged; screen-sized pictures are shown reduced (the library keeps every
// picture at full size).
QImage ShownImage(const ManifestRow& row, const QImage& image) {
  const bool tile = row.name.size() == 4 && row.name[0] == 'B' && row.name.mid(1).toInt() < 500;
  if (tile || row.name.startsWith("BG_")) {
    QImage twice(image.width() * 2, image.height() * 2, QImage::Format_RGB32);
    QPainter painter(&twice);
    for (int i = 0; i < 4; ++i)
      painter.drawImage((i % 2) * image.width(), (i / 2) * image.height(), image);
    return twice;
  }
  if (image.width() <= 32 && image.height() <= 32) return image.scaled(image.size() * 2);
  const int limit = kSheetWidth - 2 * kGap;
  if (image.width() <= limit) return image;
  return image.scaledToWidth(limit, Qt::SmoothTransformation);
}

// Markers and shadows belong on the green table; window pictures are shown on a light panel.
bool ShownOnPanel(const ManifestRow& row, const QImage& image) {
  const bool tablePicture = row.name.startsWith('W') || row.name.startsWith("SHADOW_");
  return image.hasAlphaChannel() && !tablePicture;
}

QImage Sheet(const Manifest& manifest, const QString& library, const QString& root) {
  struct Item {
    QString name;
    QImage image;
    QRect place;
    bool panel;
  };
  std::vector<Item> items;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const auto& row : manifest.RowsOf(library)) {
    if (row.kind == ResourceKind::Wave) continue;
    QImage image(root + row.name + ".png");
    if (image.isNull()) image = Canvas(row.width, row.height, Qt::red);  // missing: shown in red
    const bool panel = ShownOnPanel(row, image);
    image = ShownImage(row, image);
    const QSize shown = image.size();
    const int cellWidth = std::max(shown.width(), 90);
    if (x + cellWidth + kGap > kSheetWidth) {
      x = kGap;
      y += rowHeight + kLabel + kGap;
      rowHeight = 0;
    }
    items.push_back({row.name, image, QRect(QPoint(x, y), shown), panel});
    x += cellWidth + kGap;
    rowHeight = std::max(rowHeight, shown.height());
  }
  QImage sheet(kSheetWidth, y + rowHeight + kLabel + kGap, QImage::Format_RGB32);
  sheet.fill(kTable);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont font("DejaVu Sans");
  font.setPixelSize(10);
  painter.setFont(font);
  for (const auto& item : items) {
    if (item.panel) painter.fillRect(item.place.adjusted(-3, -3, 3, 3), kPanel);
    painter.drawImage(item.place, item.image);
    painter.setPen(QColor(230, 240, 230));
    painter.drawText(
        QRect(item.place.left(), item.place.bottom() + 2, std::max(item.place.width(), 90), kLabel),
        Qt::AlignLeft | Qt::AlignTop, item.name);
  }
  return sheet;
}

}  // namespace

void WriteContactSheets(const Manifest& manifest, const QString& binDir, const QString& outDir) {
  QDir().mkpath(outDir);
  for (const QString& library : LibraryNames()) {
    const QString path = binDir + "/" + library;
    const QString root = "/contact/" + QFileInfo(library).completeBaseName() + "/";
    if (!QResource::registerResource(path, root))
      throw ArtError(path.toStdString(), 0,
                     "cannot open this library; build the target quillon_art first");
    const QString out = outDir + "/" + QFileInfo(library).completeBaseName() + ".png";
    if (!Sheet(manifest, library, ":" + root).save(out))
      throw ArtError(out.toStdString(), 0, "cannot write");
    QResource::unregisterResource(path, root);
  }
}

}  // namespace quillon::art
