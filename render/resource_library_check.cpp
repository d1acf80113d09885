#include "render/resource_library_check.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace quillon {

namespace {
constexpr unsigned char Magic[] = {'q', 'r', 'e', 's'};
constexpr std::uint32_t LastVersion = 3;
constexpr std::size_t NodeSizeV1 = 14;       // name, flags, then child count and first child, or
                                             // country, language and data offset
constexpr std::size_t ModifiedTimeSize = 8;  // added to every node from version 2
constexpr std::uint16_t CompressedFlag = 0x01;
constexpr std::uint16_t DirectoryFlag = 0x02;
constexpr std::uint16_t CompressedZstdFlag = 0x04;

class Reader {
 public:
  explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  // A big-endian number of `width` bytes at `at`; nothing past the end of the file.
  std::optional<std::uint32_t> Number(std::size_t at, std::size_t width) const {
    if (at > bytes_.size() || width > bytes_.size() - at) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = value << 8 | bytes_[at + i];
    return value;
  }
  bool Holds(std::size_t at, std::size_t length) const {
    return at <= bytes_.size() && length <= bytes_.size() - at;
  }
  std::size_t Size() const { return bytes_.size(); }
  std::span<const unsigned char> Bytes() const { return bytes_; }

 private:
  std::span<const unsigned char> bytes_;
};

struct Layout {
  std::uint32_t version = 0;
  std::size_t tree = 0;
  std::size_t data = 0;
  std::size_t names = 0;
  std::size_t nodeSize = NodeSizeV1;
};

std::optional<Layout> ReadHeader(const Reader& file) {
  const auto bytes = file.Bytes();
  if (bytes.size() < sizeof Magic || !std::equal(Magic, Magic + sizeof Magic, bytes.begin())) {
    return std::nullopt;
  }
  Layout layout;
  const auto version = file.Number(4, 4);
  const auto tree = file.Number(8, 4);
  const auto data = file.Number(12, 4);
  const auto names = file.Number(16, 4);
  if (!version || !tree || !data || !names || *version < 1 || *version > LastVersion) {
    return std::nullopt;
  }
  if (*version >= 3 && !file.Holds(20, 4)) return std::nullopt;
  layout.version = *version;
  layout.tree = *tree;
  layout.data = *data;
  layout.names = *names;
  layout.nodeSize = NodeSizeV1 + (*version >= 2 ? ModifiedTimeSize : 0);
  return layout;
}

bool NameIsWhole(const Reader& file, const Layout& layout, std::uint32_t nameOffset) {
  const std::size_t at = layout.names + nameOffset;
  const auto length = file.Number(at, 2);
  return length && file.Holds(at + 6, std::size_t{*length} * 2);
}

bool DataIsWhole(const Reader& file, const Layout& layout, std::uint32_t dataOffset,
                 std::uint16_t flags) {
  const std::size_t at = layout.data + dataOffset;
  const auto size = file.Number(at, 4);
  if (!size || !file.Holds(at + 4, *size)) return false;
  if ((flags & CompressedFlag) == 0) return true;
  // A zlib block starts with the size it unpacks to; Qt allocates that much before it looks
  // at the rest.
  const auto unpacked = file.Number(at + 4, 4);
  return unpacked && *unpacked <= MaxResourceSize;
}

// Walks the tree from the root; every node is visited once at most, so a loop of children is
// refused rather than followed.
bool TreeIsWhole(const Reader& file, const Layout& layout) {
  if (layout.tree >= file.Size()) return false;
  const std::size_t nodes = (file.Size() - layout.tree) / layout.nodeSize;
  if (nodes == 0) return false;
  std::vector<bool> seen(nodes, false);
  std::vector<std::size_t> pending{0};
  while (!pending.empty()) {
    const std::size_t node = pending.back();
    pending.pop_back();
    if (node >= nodes || seen[node]) return false;
    seen[node] = true;
    const std::size_t at = layout.tree + node * layout.nodeSize;
    const auto name = file.Number(at, 4);
    const auto flags = file.Number(at + 4, 2);
    if (!name || !flags || (node > 0 && !NameIsWhole(file, layout, *name))) return false;
    const auto flagBits = static_cast<std::uint16_t>(*flags);
    if ((flagBits & CompressedZstdFlag) != 0) return false;  // our libraries never use zstd
    if ((flagBits & DirectoryFlag) != 0) {
      const auto count = file.Number(at + 6, 4);
      const auto first = file.Number(at + 10, 4);
      if (!count || !first || *first > nodes || *count > nodes - *first) return false;
      for (std::uint32_t child = 0; child < *count; ++child) pending.push_back(*first + child);
    } else {
      const auto dataOffset = file.Number(at + 10, 4);
      if (!dataOffset || !DataIsWhole(file, layout, *dataOffset, flagBits)) return false;
    }
  }
  return true;
}
}  // namespace

bool ResourceLibraryIsWhole(std::span<const unsigned char> bytes) {
  const Reader file(bytes);
  const std::optional<Layout> layout = ReadHeader(file);
  return layout && layout->data < bytes.size() && layout->names < bytes.size() &&
         TreeIsWhole(file, *layout);
}

}  // namespace quillon
