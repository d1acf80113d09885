#include "render/profile_preference_store.h"

namespace quillon {
namespace {
constexpr std::string_view Section = "Preference";
}

std::string ProfilePreferenceStore::ReadPreference(std::string_view key) const {
  return profile_.ReadString(Section, key, "");
}

void ProfilePreferenceStore::WritePreference(std::string_view key, std::string_view value) {
  // A file that cannot be saved keeps its old value; the table goes on with the new one.
  profile_.WriteString(Section, key, value);
}

}  // namespace quillon
