#pragma once
// A temporary file beside a target that takes the target's place only when it is complete.
// The target is never deleted first: the rename replaces it in one step, so a program that dies
// at any moment leaves either the old file or the new one, whole.
//
// While a temporary file is being written its writer holds a lock on it; a temporary file that
// nobody holds was left by a save that was killed, and RemoveStaleReplacementFiles clears it.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/message_sink.h"

namespace quillon {

class ReplacementFile {
 public:
  // Creates a unique "rpl" file in the target's folder (mode 0666 less the umask) and locks it;
  // IsOpen() is false when that fails.
  explicit ReplacementFile(std::filesystem::path target);
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  // Removes the temporary file unless it has taken the target's place.
  ~ReplacementFile();

  bool IsOpen() const { return fd_ >= 0; }
  const std::filesystem::path& TempPath() const { return tempPath_; }

  // Appends the bytes; false when they were not all written.
  bool Write(std::string_view bytes);
  // Appends `length` bytes of an open file from `offset` on, in 8192-byte blocks.
  bool CopyFrom(int sourceFd, std::uint64_t offset, std::uint64_t length);

  enum class Commit { Done, WriteFailed, RenameFailed };
  // Flushes the file to disk, gives it the target's permissions and renames it over the target.
  Commit CommitOverTarget();

 private:
  std::filesystem::path target_;
  std::filesystem::path tempPath_;
  int fd_ = -1;
  bool failed_ = false;
  bool committed_ = false;
};

// Removes the temporary files ("rpl" and six letters or digits) in `folder` that were last
// written before `startedAt` and that no running save holds; returns how many. Called once at
// start, so that killed saves leave nothing behind for long.
int RemoveStaleReplacementFiles(const std::filesystem::path& folder,
                                std::filesystem::file_time_type startedAt);

// Commits the file over its target; a failure is reported to the player with its message.
bool CommitReporting(ReplacementFile& temp, const std::filesystem::path& target,
                     MessageSink& messages);

// Writes a whole small file through a ReplacementFile; false when any step failed.
bool WriteFileReplacing(const std::filesystem::path& target, std::string_view content);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& content);

}  // namespace quillon
