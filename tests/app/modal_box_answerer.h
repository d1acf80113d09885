#pragma once
// Answers the message boxes a window opens during a test, and keeps their texts.
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace quillon::test {

class ModalBoxAnswerer : public QObject {
 public:
  // `button` is pressed in every box that has it (OK by default).
  explicit ModalBoxAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok);
  QStringList texts;
  bool tickCheckBox = false;  // tick a box's check box before answering

 private:
  void AnswerOpenBox();
  QMessageBox::StandardButton button_;
  QTimer poll_;
};

}  // namespace quillon::test
