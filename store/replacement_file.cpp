#include "store/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace quillon {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBlockSize = 8192;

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

mode_t PermissionsFor(const fs::path& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

ReplacementFile::ReplacementFile(fs::path target) : target_(ResolvedTarget(target)) {
  std::string pattern = (FolderOf(target_) / "rplXXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ >= 0) tempPath_ = fs::path(name.data());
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
  const bool flushed = ::fchmod(fd_, PermissionsFor(target_)) == 0 && ::fsync(fd_) == 0;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!flushed || !closed) return Commit::WriteFailed;
  if (::rename(tempPath_.c_str(), target_.c_str()) != 0) return Commit::RenameFailed;
  committed_ = true;
  SyncFolder(FolderOf(target_));
  return Commit::Done;
}

bool CommitReporting(ReplacementFile& temp, const fs::path& target, MessageSink& messages) {
  switch (temp.CommitOverTarget()) {
    case ReplacementFile::Commit::Done:
      return true;
    case ReplacementFile::Commit::WriteFailed:
      messages.InfoMessage("Write error on file");
      return false;
    case ReplacementFile::Commit::RenameFailed:
      messages.InfoMessage("Error in renaming the file: " + temp.TempPath().string() + "\r" + "to:" + " " +
                           target.string());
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
