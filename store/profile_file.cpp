#include "store/profile_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <limits>

#include "core/text.h"
#include "store/replacement_file.h"

namespace quillon {

namespace fs = std::filesystem;

ProfileFile::Stamp ProfileFile::StampOf(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return {true, info.st_dev, info.st_ino, info.st_size,
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// Re-reads the file only when it changed on disk since it was last read.
const ProfileDocument& ProfileFile::Current() const {
  const Stamp stamp = StampOf(path_);
  if (cacheValid_ && stamp == cachedStamp_) return cached_;
  std::string text;
  cached_ =
      (stamp.exists && ReadWholeFile(path_, text)) ? ProfileDocument(text) : ProfileDocument();
  cachedStamp_ = stamp;
  cacheValid_ = true;
  return cached_;
}

bool ProfileFile::LoadForChange(ProfileDocument& document) const {
  std::string text;
  if (ReadWholeFile(path_, text)) {
    document = ProfileDocument(text);
    return true;
  }
  // A file that is there but cannot be read must not be replaced by one without its content.
  struct stat info {};
  const bool absent = ::lstat(path_.c_str(), &info) != 0 && errno == ENOENT;
  document = ProfileDocument();
  return absent;
}

bool ProfileFile::Save(const ProfileDocument& document) {
  cacheValid_ = false;
  return WriteFileReplacing(path_, document.Text());
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  const auto value = Current().Value(section, key);
  return value ? *value : std::string(defaultValue);
}

int ProfileFile::ReadInteger(std::string_view section, std::string_view key,
                             int defaultValue) const {
  const auto text = Current().Value(section, key);
  long long value = 0;
  if (!text || !ParseInteger(*text, value)) return defaultValue;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return defaultValue;
  }
  return static_cast<int>(value);
}

std::vector<std::string> ProfileFile::ReadSectionKeys(std::string_view section) const {
  return Current().Keys(section);
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  return WriteEntries({{std::string(section), std::string(key), std::string(value)}});
}

bool ProfileFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool ProfileFile::WriteEntries(const std::vector<ProfileEntry>& entries) {
  ProfileDocument document;
  if (!LoadForChange(document)) return false;
  for (const ProfileEntry& entry : entries) {
    if (!document.Set(entry.section, entry.key, entry.value)) return false;
  }
  return Save(document);
}

bool ProfileFile::DeleteKey(std::string_view section, std::string_view key) {
  ProfileDocument document;
  if (!LoadForChange(document)) return false;
  document.Remove(section, key);
  return Save(document);
}

}  // namespace quillon
