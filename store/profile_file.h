#pragma once
// The configuration file Cfg.dat: a profile file whose values are read when needed and written
// at once. Sections and keys are matched without regard to case ("Background_def" and
// "Background_Def" are one key). Every save writes the whole file to a temporary file in the same
// folder, flushes it to disk and renames it over the old one, so the file is never lost. A
// missing, unreadable or damaged file reads as defaults for whatever cannot be found in it.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "store/profile_document.h"

namespace quillon {

struct ProfileEntry {
  std::string section;
  std::string key;
  std::string value;
};

class ProfileFile {
 public:
  explicit ProfileFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& FileName() const { return path_; }

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // The default also when the value is not a whole decimal number of 32 bits.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
  // The keys of a section in file order.
  std::vector<std::string> ReadSectionKeys(std::string_view section) const;

  // Each call saves the file; false when nothing could be saved (the old file is then unchanged).
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInteger(std::string_view section, std::string_view key, int value);
  // Several values in one save.
  bool WriteEntries(const std::vector<ProfileEntry>& entries);
  bool DeleteKey(std::string_view section, std::string_view key);

 private:
  // Identity of the file on disk, to notice that another writer changed it.
  struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const Stamp&) const = default;
  };
  static Stamp StampOf(const std::filesystem::path& path);
  const ProfileDocument& Current() const;
  // Reads the file afresh for a change; false when it exists but cannot be read.
  bool LoadForChange(ProfileDocument& document) const;
  bool Save(const ProfileDocument& document);

  std::filesystem::path path_;
  mutable ProfileDocument cached_;
  mutable Stamp cachedStamp_;
  mutable bool cacheValid_ = false;
};

}  // namespace quillon
