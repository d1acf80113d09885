// The synthesised sounds: every one parses as the wave format the program plays, is audible,
// never clips, starts and ends without a click, and is as short as its event needs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace quillon {
namespace {

struct Wave {
  int format = 0, channels = 0, sampleRate = 0, bitsPerSample = 0;
  std::vector<std::int16_t> samples;
};

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
  }
  return value;
}

// A small RIFF reader: the "fmt " and "data" chunks, whatever else lies between them.
std::optional<Wave> ReadWave(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return std::nullopt;
  }
  if (LittleEndian(bytes, 4, 4) + 8 != bytes.size()) return std::nullopt;
  Wave wave;
  bool hasFormat = false, hasData = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = LittleEndian(bytes, at + 4, 4);
    if (at + 8 + size > bytes.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      wave.format = static_cast<int>(LittleEndian(bytes, at + 8, 2));
      wave.channels = static_cast<int>(LittleEndian(bytes, at + 10, 2));
      wave.sampleRate = static_cast<int>(LittleEndian(bytes, at + 12, 4));
      wave.bitsPerSample = static_cast<int>(LittleEndian(bytes, at + 22, 2));
      hasFormat = true;
    } else if (id == "data") {
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        wave.samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, at + 8 + i, 2)));
      }
      hasData = true;
    }
    at += 8 + size + (size & 1);
  }
  if (!hasFormat || !hasData) return std::nullopt;
  return wave;
}

struct SoundLimit {
  std::string_view name;
  double maxSeconds;
  bool cardNoise;  // made of card noises rather than tones
};

// Event sounds stay short so that quick play never piles them up; the looping shuffle and
// redeal cover a deal's animation, the chimes and the fanfare may ring out.
constexpr SoundLimit Limits[] = {
    {"Splash", 1.8, false}, {"About", 1.5, false},    {"New", 0.45, true},
    {"Shuffle", 1.0, true}, {"Redeal", 0.8, true},    {"Red_no_a", 0.4, true},
    {"Stock", 0.4, true},   {"Autoplay", 0.4, true},  {"Foundation", 0.4, true},
    {"Tableau", 0.4, true}, {"Eddy", 0.4, true},      {"Pairing", 0.4, true},
    {"card_up", 0.4, true}, {"card_down", 0.4, true}, {"Face_up", 0.4, true},
    {"Won", 1.8, false},
};

TEST(Sounds, EverySoundIsAShortCleanMonoWave) {
  for (const SoundLimit& limit : Limits) {
    SCOPED_TRACE(std::string(limit.name));
    const auto wave =
        ReadWave(std::string(QUILLON_SOUND_FOLDER) + "/" + std::string(limit.name) + ".wav");
    ASSERT_TRUE(wave) << "not a readable wave file";
    EXPECT_EQ(wave->format, 1);  // PCM
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->bitsPerSample, 16);
    EXPECT_TRUE(wave->sampleRate == 22050 || wave->sampleRate == 44100) << wave->sampleRate;
    ASSERT_FALSE(wave->samples.empty());

    const double seconds = static_cast<double>(wave->samples.size()) / wave->sampleRate;
    EXPECT_LE(seconds, limit.maxSeconds);
    EXPECT_GE(seconds, 0.05);

    double peak = 0, energy = 0;
    int crossings = 0;
    for (std::size_t i = 0; i < wave->samples.size(); ++i) {
      const double s = wave->samples[i] / 32768.0;
      peak = std::max(peak, std::abs(s));
      energy += s * s;
      if (i > 0 && (wave->samples[i - 1] < 0) != (wave->samples[i] < 0)) ++crossings;
    }
    const double rms = std::sqrt(energy / static_cast<double>(wave->samples.size()));
    EXPECT_LT(peak, 0.95) << "clips or nearly";
    EXPECT_GT(peak, 0.2) << "too quiet";
    EXPECT_GT(rms, 0.01) << "nearly silent";
    // A click at either end sounds like a fault of the sound device.
    EXPECT_LT(std::abs(wave->samples.front()), 1000);
    EXPECT_LT(std::abs(wave->samples.back()), 1000);
    // Card noises are broadband: far more zero crossings than a beep's tone would give.
    if (limit.cardNoise) {
      EXPECT_GT(crossings / seconds, 2000.0);
    }
  }
}

}  // namespace
}  // namespace quillon
