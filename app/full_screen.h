#pragma once
// Full screen for a form: the form fills the screen without border or caption; switching back
// restores the placement it had.
#include <QRect>

class QWidget;

namespace quillon {

class C_TFullScreen {
 public:
  QWidget* m_Form = nullptr;

  bool Fullscreen() const { return m_bFullscreen; }
  // Setting the value it already has does nothing.
  void SetFullscreen(bool on);
  // The placement the form had before full screen (valid while in full screen).
  QRect RememberedGeometry() const { return geometry_; }
  bool RememberedMaximized() const { return maximized_; }

 private:
  bool m_bFullscreen = false;
  QRect geometry_;
  bool maximized_ = false;
};

}  // namespace quillon
