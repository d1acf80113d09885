#include "ui/game_list_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "games/game_catalogue.h"
#include "ui/advanced_form.h"

namespace quillon {

std::optional<ChosenGame> ChooseGameFromList(QWidget* parent, const TMainGame& game, int currentGame) {
  C_TAdvancedForm<QDialog> dialog(parent);
  dialog.setObjectName(QStringLiteral("TfrmOpenGame"));
  dialog.setWindowTitle(QStringLiteral("Open a game"));
  auto* list = new QListWidget(&dialog);
  for (const std::string& line : game.GameCatalogue) {
    const int number = CatalogueLineNumber(line);
    if (number < 0 || number >= FirstNonCatalogueNumber) continue;
    auto* item = new QListWidgetItem(QString::fromStdString(GameName(game, number)), list);
    item->setData(Qt::UserRole, number);
    if (number == currentGame) list->setCurrentItem(item);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(list);
  layout->addWidget(buttons);
  dialog.resize(320, 420);
  if (dialog.exec() != QDialog::Accepted || list->currentItem() == nullptr) return std::nullopt;
  const int number = list->currentItem()->data(Qt::UserRole).toInt();
  return ChosenGame{number, GameName(game, number)};
}

}  // namespace quillon
