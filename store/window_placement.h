#pragma once
// Where the main window was when the program last closed.
#include "store/profile_file.h"

namespace quillon {

struct WindowPlacement {
  int left = 50;
  int top = 50;
  int width = 0;
  int height = 0;
  bool maximized = false;
  bool fullScreen = false;
};

// The saved placement, in logical pixels, kept on the screen; a window that was never saved
// fills the screen less 150 pixels each way.
WindowPlacement LoadWindowPlacement(const ProfileFile& profile, int screenWidth, int screenHeight);

// A maximised window keeps the size saved before it was maximised.
bool SaveWindowPlacement(ProfileFile& profile, const WindowPlacement& placement);

}  // namespace quillon
