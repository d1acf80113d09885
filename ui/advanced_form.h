#pragma once
// The common base of every form of the program. Forms use the desktop's own interface font,
// so that they look like the other programs of the desktop.
#include <QApplication>
#include <QWidget>

namespace quillon {

template <class QtBase>
class C_TAdvancedForm : public QtBase {
 public:
  explicit C_TAdvancedForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {})
      : QtBase(parent, flags) {
    QtBase::setFont(QApplication::font());
  }
};

}  // namespace quillon
