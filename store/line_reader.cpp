#include "store/line_reader.h"

#include <unistd.h>

#include <cerrno>

namespace quillon {

namespace {
constexpr std::size_t kBlockSize = 8192;
}

// Drops what has been handed out and appends one more block; false at the end of the file.
bool LineReader::Fill() {
  if (atEnd_) return false;
  buffer_.erase(0, bufferPos_);
  bufferOffset_ += bufferPos_;
  bufferPos_ = 0;
  char block[kBlockSize];
  for (;;) {
    const ssize_t got = ::pread(fd_, block, sizeof block, static_cast<off_t>(readOffset_));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      failed_ = got < 0;
      atEnd_ = true;
      return false;
    }
    buffer_.append(block, static_cast<std::size_t>(got));
    readOffset_ += static_cast<std::uint64_t>(got);
    return true;
  }
}

bool LineReader::Next(FileLine& line) {
  std::size_t searchFrom = bufferPos_;
  std::size_t newline;
  while ((newline = buffer_.find('\n', searchFrom)) == std::string::npos) {
    searchFrom = buffer_.size() - bufferPos_;
    if (!Fill()) break;
  }
  if (bufferPos_ >= buffer_.size()) return false;
  line.offset = bufferOffset_ + bufferPos_;
  line.hasLineEnd = newline != std::string::npos;
  const std::size_t end = line.hasLineEnd ? newline : buffer_.size();
  std::size_t textEnd = end;
  if (line.hasLineEnd && textEnd > bufferPos_ && buffer_[textEnd - 1] == '\r') --textEnd;
  line.text.assign(buffer_, bufferPos_, textEnd - bufferPos_);
  bufferPos_ = line.hasLineEnd ? end + 1 : end;
  line.endOffset = bufferOffset_ + bufferPos_;
  return true;
}

}  // namespace quillon
