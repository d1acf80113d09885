#include "tools/art/card_backs.h"

#include <QRegularExpression>

#include "tools/art/drawing_kit.h"
#include "tools/art/svg_source.h"

namespace quillon::art {

std::optional<Picture> MakeCardBack(const ManifestRow& row, const ArtSources& sources) {
  static const QRegularExpression backName("^D[XSBML]([0-9]{3})$");
  const auto match = backName.match(row.name);
  if (!match.hasMatch()) return std::nullopt;
  const QString source = sources.artDir + "/backs/back" + match.captured(1) + ".svg";
  // The corners stay white: the table rounds them by painting the background over them.
  QImage back = Canvas(row.width, row.height, Qt::white);
  QPainter painter(&back);
  painter.drawImage(0, 0, RenderSvgFile(source, row.width, row.height));
  painter.end();
  return Picture{Opaque(back), {}};
}

}  // namespace quillon::art
