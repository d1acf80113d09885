#pragma once
// The keys of the configuration file's "Preference" section that the card loaders read and write.
#include <string>
#include <string_view>

namespace quillon {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  // The key's value in section "Preference"; empty when the key is absent.
  virtual std::string ReadPreference(std::string_view key) const = 0;
  // Writes the key at once.
  virtual void WritePreference(std::string_view key, std::string_view value) = 0;
};

}  // namespace quillon
