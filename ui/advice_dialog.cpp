#include "ui/advice_dialog.h"

#include <QCheckBox>
#include <QMessageBox>

#include "store/advice.h"

namespace quillon {

void AdviceDialog::ShowAdvice(std::string_view key, const std::string& text) {
  if (!ShouldShowAdvice(profile_, key)) return;
  QMessageBox box(QMessageBox::Information, QStringLiteral("Quillon 2004"),
                  QString::fromStdString(text).replace('\r', '\n'), QMessageBox::Ok, parent_);
  auto* dontShow = new QCheckBox(QString::fromUtf8(
      advice::DontShowAgain.data(), static_cast<qsizetype>(advice::DontShowAgain.size())));
  box.setCheckBox(dontShow);
  box.exec();
  if (dontShow->isChecked()) SilenceAdvice(profile_, key);
}

}  // namespace quillon
