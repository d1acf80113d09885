#pragma once
// The card loaders' settings in the configuration file's "Preference" section.
#include "render/preference_store.h"
#include "store/profile_file.h"

namespace quillon {

class ProfilePreferenceStore : public PreferenceStore {
 public:
  explicit ProfilePreferenceStore(ProfileFile& profile) : profile_(profile) {}
  std::string ReadPreference(std::string_view key) const override;
  void WritePreference(std::string_view key, std::string_view value) override;

 private:
  ProfileFile& profile_;
};

}  // namespace quillon
