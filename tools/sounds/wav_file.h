#pragma once
// Writing 16-bit mono PCM wave files.
#include <cstdint>
#include <filesystem>
#include <span>

namespace quillon::sounds {

// Writes a RIFF/WAVE file; false when the file cannot be written.
bool WriteWaveFile(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                   int sampleRate);

}  // namespace quillon::sounds
