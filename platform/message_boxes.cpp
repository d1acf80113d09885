#include "platform/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace quillon::platform {

void InformationBox(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

void ErrorBox(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

bool ConfirmOkCancel(QWidget* parent, const QString& title, const QString& text) {
  return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                               QMessageBox::Ok) == QMessageBox::Ok;
}

void Beep() { QApplication::beep(); }

}  // namespace quillon::platform
