#include "modal_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

namespace quillon::test {

ModalBoxAnswerer::ModalBoxAnswerer(QMessageBox::StandardButton button) : button_(button) {
  connect(&poll_, &QTimer::timeout, this, &ModalBoxAnswerer::AnswerOpenBox);
  poll_.start(10);
}

void ModalBoxAnswerer::AnswerOpenBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  texts << box->text();
  if (tickCheckBox && box->checkBox() != nullptr) box->checkBox()->setChecked(true);
  QAbstractButton* answer = box->button(button_);
  if (answer == nullptr) answer = box->defaultButton();
  if (answer != nullptr) {
    answer->click();
  } else {
    box->reject();
  }
}

}  // namespace quillon::test
