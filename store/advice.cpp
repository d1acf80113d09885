#include "store/advice.h"

#include "store/settings_keys.h"

namespace quillon {

bool ShouldShowAdvice(const ProfileFile& profile, std::string_view key) {
  return profile.ReadString(section::ShowMessages, key, "Y") != "N";
}

bool SilenceAdvice(ProfileFile& profile, std::string_view key) {
  return profile.WriteString(section::ShowMessages, key, "N");
}

}  // namespace quillon
