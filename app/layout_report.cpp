#include "app/layout_report.h"

#include <QFile>
#include <QTextStream>
#include <chrono>

#include "app/frm_main.h"

namespace quillon {

namespace {
// Written to a temporary name and renamed, so that a reader never sees half a report.
void WriteWhole(const QString& path, const QString& text) {
  const QString partial = path + QStringLiteral(".part");
  QFile file(partial);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write(text.toUtf8());
  file.close();
  QFile::remove(path);
  QFile::rename(partial, path);
}
}  // namespace

void WritePreviewReport(int game, QPoint boxOrigin) {
  const QString path = qEnvironmentVariable(PreviewReportVariable);
  if (path.isEmpty()) return;
  WriteWhole(
      path, QStringLiteral("game %1\nbox %2 %3\n").arg(game).arg(boxOrigin.x()).arg(boxOrigin.y()));
}

void WriteLayoutReport(TfrmMain& form) {
  const QString path = qEnvironmentVariable(LayoutReportVariable);
  if (path.isEmpty()) return;
  const Table& table = form.GameTable();
  const LayoutArea& area = form.Area();
  const QPoint origin = form.TableSurfaceWidget()->mapToGlobal(QPoint(0, 0));
  // Written to a temporary name and renamed, so that a reader never sees half a report.
  // Wall-clock time of the drawing, so that a script can measure from the moment it started us.
  const auto drawnAt = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  const QString partial = path + QStringLiteral(".part");
  QFile file(partial);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  QTextStream out(&file);
  out << "game " << QString::fromStdString(table.Read(pos::GameNumber)) << '\n'
      << "deal " << QString::fromStdString(table.Read(pos::DealNumber)) << '\n'
      << "card_size " << form.CardSizeLetter() << '\n'
      << "card_pixels " << form.Cards().CardWidth() << ' ' << form.Cards().CardHeight() << '\n'
      << "area " << area.left << ' ' << area.top << ' ' << area.bottom << ' ' << area.width << ' '
      << area.windowHeight << ' ' << area.screenHeight << ' ' << area.statusBarTerm << ' '
      << area.scrollPosition << '\n'
      << "table_origin " << origin.x() << ' ' << origin.y() << '\n'
      << "table_size " << form.TableSurfaceWidget()->width() << ' '
      << form.TableSurfaceWidget()->height() << '\n'
      << "drawn_at_ns " << static_cast<qint64>(drawnAt) << '\n';
  out.flush();
  file.close();
  QFile::remove(path);
  QFile::rename(partial, path);
}

}  // namespace quillon
