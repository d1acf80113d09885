#pragma once
// Reads a file line by line in 8192-byte blocks and tells where each line lies, so that a line
// (a section header, say) that straddles two blocks is seen whole.
#include <cstdint>
#include <string>

namespace quillon {

struct FileLine {
  std::uint64_t offset = 0;     // of the line's first byte
  std::uint64_t endOffset = 0;  // just after its line end
  std::string text;             // without the line end (CR LF or LF)
  bool hasLineEnd = false;
};

class LineReader {
 public:
  // Reads the open file `fd` from its start; the reader does not close it.
  explicit LineReader(int fd) : fd_(fd) {}
  // The next line; false at the end of the file or when reading fails.
  bool Next(FileLine& line);
  bool Failed() const { return failed_; }

 private:
  bool Fill();

  int fd_;
  std::string buffer_;
  std::size_t bufferPos_ = 0;
  std::uint64_t bufferOffset_ = 0;  // file offset of buffer_[0]
  std::uint64_t readOffset_ = 0;    // file offset of the next block to read
  bool atEnd_ = false;
  bool failed_ = false;
};

}  // namespace quillon
