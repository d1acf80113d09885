#pragma once
// An open POSIX file that closes itself. A file it creates gets 0666 less the process's umask,
// as any program's new file does.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace quillon {

class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& path, int flags)
      : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace quillon
