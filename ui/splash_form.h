#pragma once
// The window shown while the program starts: the program picture, "Freeware version" and
// "Version 5.20".
#include <QImage>
#include <QWidget>

#include "ui/advanced_form.h"

namespace quillon {

class TfrmSplashForm : public C_TAdvancedForm<QWidget> {
 public:
  // `picture` may be null (a library without it): the texts are shown on a plain face.
  explicit TfrmSplashForm(QImage picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace quillon
