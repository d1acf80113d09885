#include "tools/art/credits.h"

#include <QFile>
#include <QSet>
#include <QTextStream>

#include "tools/art/art_error.h"

namespace quillon::art {

void CheckCredits(const QString& path, const QStringList& deckFolders) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw ArtError(path.toStdString(), 0, "cannot open the credits");
  QTextStream in(&file);
  QSet<QString> credited;
  int line = 0;
  while (!in.atEnd()) {
    const QString text = in.readLine();
    if (++line == 1 || text.trimmed().isEmpty()) continue;
    const QStringList fields = text.split('\t');
    if (fields.size() != 4)
      throw ArtError(path.toStdString(), line,
                     "expected deck, name, copyright and licence separated by tabs");
    for (const QString& field : fields)
      if (field.trimmed().isEmpty())
        throw ArtError(path.toStdString(), line, "every field needs a value");
    credited.insert(fields[0]);
  }
  for (const QString& folder : deckFolders)
    if (!credited.contains(folder))
      throw ArtError(path.toStdString(), line,
                     "the deck " + folder.toStdString() + " is used but not credited");
}

}  // namespace quillon::art
