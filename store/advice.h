#pragma once
// Advice messages that the player may silence with "&Don't show this message box again". The
// window shows the box; this is the part that remembers the answer in section "Show_Messages".
#include <string_view>

#include "store/profile_file.h"

namespace quillon {

namespace advice {
inline constexpr std::string_view ScreenUnder256Colors = "Screen_Under_256_Colors";
inline constexpr std::string_view CardsMedium640x480 = "Msg_Cards_Medium_640x480";
inline constexpr std::string_view CardsMedium800x600 = "Msg_Cards_Medium_800x600";
inline constexpr std::string_view CardsLarge = "Msg_Cards_Large";
inline constexpr std::string_view ExtraLargeCards = "Msg_Extra_Large_Cards";

inline constexpr std::string_view DontShowAgain = "&Don't show this message box again";
inline constexpr std::string_view ScreenUnder256ColorsText =
    "At this time your video driver supports 256 colors or less. This program takes advantage of "
    "the 16 bit (65,536 colors) or the 24 bit (16.8 million colors) palettes or higher "
    "resolutions. \r"
    "If your video driver allows High or True color mode settings (16 bit or 24 bit), modify your "
    "screen resolution using the Display Properties Settings in the Control Panel.";
}  // namespace advice

// True unless the player has asked not to see this advice again.
bool ShouldShowAdvice(const ProfileFile& profile, std::string_view key);
// Remembers that the advice is not to be shown again.
bool SilenceAdvice(ProfileFile& profile, std::string_view key);

}  // namespace quillon
