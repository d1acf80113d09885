#pragma once
// Whether the bytes of a resource library (a Qt binary resource bundle) hold a whole, sound
// tree: every node, name and data block inside the file, no node reached twice, no data that
// claims to grow beyond reason when unpacked. Qt itself checks only the header and then follows
// the offsets it finds, so a damaged library is refused here, before it is registered.
#include <cstddef>
#include <span>

namespace quillon {

// No picture or sound of ours comes near this when unpacked.
inline constexpr std::size_t MaxResourceSize = 64u << 20;

bool ResourceLibraryIsWhole(std::span<const unsigned char> bytes);

}  // namespace quillon
