// Build step: writes the program's icon from SOL.RGF to a PNG file for the desktop menu.
//   quillon-icon-export <SOL.RGF> <output.png>
#include <QImage>
#include <QResource>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOL.RGF output.png\n", argv[0]);
    return 2;
  }
  const QString library = QString::fromLocal8Bit(argv[1]);
  if (!QResource::registerResource(library, QStringLiteral("/library"))) {
    std::fprintf(stderr, "%s:1: not a resource library\n", argv[1]);
    return 1;
  }
  const QImage icon(QStringLiteral(":/library/PROGRAM_ICON.png"));
  if (icon.isNull()) {
    std::fprintf(stderr, "%s:1: the library has no PROGRAM_ICON picture\n", argv[1]);
    return 1;
  }
  if (!icon.save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
    return 1;
  }
  return 0;
}
