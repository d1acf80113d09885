#include "store/replacement_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <system_error>

namespace quillon {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBlockSize = 8192;
constexpr std::string_view kTempPrefix = "rpl";
constexpr std::string_view kNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kNameLength = 6;

// A symbolic link keeps pointing at the file it named: the file behind it is replaced.
fs::path ResolvedTarget(const fs::path& target) {
  std::error_code error;
  if (!fs::is_symlink(target, error)) return target;
  const fs::path resolved = fs::weakly_canonical(target, error);
  return error ? target : resolved;
}

fs::path FolderOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The rename is only durable once the folder's entry list has reached the disk too.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A new target keeps the mode its temporary file was created with (0666 less the umask).
std::optional<mode_t> PermissionsOf(const fs::path& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return std::nullopt;
  return info.st_mode & 07777;
}

std::string RandomName() {
  thread_local std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<std::size_t> pick(0, kNameCharacters.size() - 1);
  std::string name(kTempPrefix);
  for (std::size_t i = 0; i < kNameLength; ++i) name += kNameCharacters[pick(random)];
  return name;
}

// Opens a new file of a name not yet taken, and locks it as a save in progress.
int CreateLockedTemp(const fs::path& folder, fs::path& made) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate = folder / RandomName();
    const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    made = candidate;
    return fd;
  }
  return -1;
}

bool IsReplacementFileName(std::string_view name) {
  return name.size() == kTempPrefix.size() + kNameLength && name.starts_with(kTempPrefix) &&
         name.substr(kTempPrefix.size()).find_first_not_of(kNameCharacters) ==
             std::string_view::npos;
}

// True when the file was removed: it is one of ours, older than the start, and nobody holds it.
bool RemoveIfStale(const fs::path& file, fs::file_time_type startedAt) {
  std::error_code error;
  if (!fs::is_regular_file(fs::symlink_status(file, error)) || error) return false;
  const auto written = fs::last_write_time(file, error);
  if (error || written >= startedAt) return false;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  const bool unheld = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  const bool removed = unheld && ::unlink(file.c_str()) == 0;
  ::close(fd);
  return removed;
}

}  // namespace

ReplacementFile::ReplacementFile(fs::path target) : target_(ResolvedTarget(target)) {
  fd_ = CreateLockedTemp(FolderOf(target_), tempPath_);
}

ReplacementFile::~ReplacementFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !tempPath_.empty()) ::unlink(tempPath_.c_str());
}

bool ReplacementFile::Write(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failed_ = true;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool ReplacementFile::CopyFrom(int sourceFd, std::uint64_t offset, std::uint64_t length) {
  char block[kBlockSize];
  while (length > 0) {
    const std::size_t wanted = length < kBlockSize ? static_cast<std::size_t>(length) : kBlockSize;
    const ssize_t got = ::pread(sourceFd, block, wanted, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      failed_ = true;
      return false;
    }
    if (!Write(std::string_view(block, static_cast<std::size_t>(got)))) return false;
    offset += static_cast<std::uint64_t>(got);
    length -= static_cast<std::uint64_t>(got);
  }
  return true;
}

ReplacementFile::Commit ReplacementFile::CommitOverTarget() {
  if (fd_ < 0 || failed_) return Commit::WriteFailed;
  const auto mode = PermissionsOf(target_);
  if ((mode && ::fchmod(fd_, *mode) != 0) || ::fsync(fd_) != 0) return Commit::WriteFailed;
  // Renamed while still locked, so that no sweep takes the finished file for a stale one.
  const bool renamed = ::rename(tempPath_.c_str(), target_.c_str()) == 0;
  ::close(fd_);
  fd_ = -1;
  if (!renamed) return Commit::RenameFailed;
  committed_ = true;
  SyncFolder(FolderOf(target_));
  return Commit::Done;
}

int RemoveStaleReplacementFiles(const fs::path& folder, fs::file_time_type startedAt) {
  int removed = 0;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (IsReplacementFileName(entry->path().filename().string()) &&
        RemoveIfStale(entry->path(), startedAt)) {
      ++removed;
    }
  }
  return removed;
}

bool CommitReporting(ReplacementFile& temp, const fs::path& target, MessageSink& messages) {
  switch (temp.CommitOverTarget()) {
    case ReplacementFile::Commit::Done: return true;
    case ReplacementFile::Commit::WriteFailed:
      messages.InfoMessage("Write error on file");
      return false;
    case ReplacementFile::Commit::RenameFailed:
      messages.InfoMessage("Error in renaming the file: " + temp.TempPath().string() + "\r" +
                           "to:" + " " + target.string());
      return false;
  }
  return false;
}

bool WriteFileReplacing(const fs::path& target, std::string_view content) {
  ReplacementFile file(target);
  return file.IsOpen() && file.Write(content) &&
         file.CommitOverTarget() == ReplacementFile::Commit::Done;
}

bool ReadWholeFile(const fs::path& path, std::string& content) {
  content.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char block[kBlockSize];
  bool ok = true;
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    if (got <= 0) break;
    content.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return ok;
}

}  // namespace quillon
