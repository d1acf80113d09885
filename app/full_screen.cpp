#include "app/full_screen.h"

#include <QWidget>

namespace quillon {

void C_TFullScreen::SetFullscreen(bool on) {
  if (on == m_bFullscreen || m_Form == nullptr) return;
  m_bFullscreen = on;
  if (on) {
    maximized_ = m_Form->isMaximized();
    geometry_ = m_Form->normalGeometry().isValid() ? m_Form->normalGeometry() : m_Form->geometry();
    m_Form->showFullScreen();
    return;
  }
  m_Form->showNormal();
  m_Form->setGeometry(geometry_);
  if (maximized_) m_Form->showMaximized();
}

}  // namespace quillon
