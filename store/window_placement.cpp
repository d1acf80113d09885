#include "store/window_placement.h"

#include <algorithm>
#include <string>
#include <vector>

#include "store/settings_keys.h"

namespace quillon {

namespace {
constexpr std::string_view kLeft = "MainWindowState_Left";
constexpr std::string_view kTop = "MainWindowState_Top";
constexpr std::string_view kWidth = "MainWindowState_Width";
constexpr std::string_view kHeight = "MainWindowState_Height";
constexpr std::string_view kMaximized = "MainWindowState_Maximized";
constexpr std::string_view kFullScreen = "Full_Screen";
constexpr int kScreenMargin = 150;

ProfileEntry Entry(std::string_view key, std::string value) {
  return {std::string(section::Preference), std::string(key), std::move(value)};
}
}  // namespace

WindowPlacement LoadWindowPlacement(const ProfileFile& profile, int screenWidth, int screenHeight) {
  const std::string_view p = section::Preference;
  WindowPlacement placement;
  placement.left = profile.ReadInteger(p, kLeft, 50);
  placement.top = profile.ReadInteger(p, kTop, 50);
  placement.width = profile.ReadInteger(p, kWidth, screenWidth - kScreenMargin);
  placement.height = profile.ReadInteger(p, kHeight, screenHeight - kScreenMargin);
  placement.maximized = profile.ReadString(p, kMaximized, "") == "Y";
  // Sizes are logical pixels, the screen's too. A placement saved on a larger or denser screen
  // (or in the physical pixels of an older version) would put the window off this one: it is
  // brought back onto the screen, no larger than it.
  if (screenWidth > 0 && screenHeight > 0) {
    placement.width = std::clamp(placement.width, 1, screenWidth);
    placement.height = std::clamp(placement.height, 1, screenHeight);
    placement.left = std::clamp(placement.left, 0, screenWidth - placement.width);
    placement.top = std::clamp(placement.top, 0, screenHeight - placement.height);
  }
  placement.fullScreen = profile.ReadString(p, kFullScreen, "") == "Y";
  return placement;
}

bool SaveWindowPlacement(ProfileFile& profile, const WindowPlacement& placement) {
  std::vector<ProfileEntry> writes{Entry(kMaximized, placement.maximized ? "Y" : "N")};
  if (!placement.maximized) {
    writes.push_back(Entry(kLeft, std::to_string(placement.left)));
    writes.push_back(Entry(kTop, std::to_string(placement.top)));
    writes.push_back(Entry(kWidth, std::to_string(placement.width)));
    writes.push_back(Entry(kHeight, std::to_string(placement.height)));
  }
  writes.push_back(Entry(kFullScreen, placement.fullScreen ? "Y" : "N"));
  return profile.WriteEntries(writes);
}

}  // namespace quillon
