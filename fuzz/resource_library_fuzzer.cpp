// The check a resource library passes before Qt is let near it, on any bytes: it must answer,
// and never read outside them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/resource_library_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of its own size, so that a read past the end is seen by the address sanitizer.
  const std::vector<unsigned char> bytes(data, data + size);
  quillon::ResourceLibraryIsWhole(bytes);
  return 0;
}
