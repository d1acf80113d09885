#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillon::sounds {
namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

std::size_t SampleAt(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

// Grows the signal when a part would run past its end.
void Reserve(Signal& signal, std::size_t end) {
  if (signal.size() < end) signal.resize(end, 0.0);
}

struct CookbookTerms {
  double cosw;
  double alpha;
};

CookbookTerms Terms(double hz, double q) {
  const double w = TwoPi * std::clamp(hz, 20.0, SampleRate * 0.45) / SampleRate;
  return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

Signal Silence(double seconds) { return Signal(SampleAt(seconds), 0.0); }

double Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

Biquad Biquad::BandPass(double centreHz, double q) {
  const auto [c, a] = Terms(centreHz, q);
  const double a0 = 1 + a;
  return Biquad(a / a0, 0, -a / a0, -2 * c / a0, (1 - a) / a0);
}

Biquad Biquad::LowPass(double cornerHz, double q) {
  const auto [c, a] = Terms(cornerHz, q);
  const double a0 = 1 + a;
  return Biquad((1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - a) / a0);
}

Biquad Biquad::HighPass(double cornerHz, double q) {
  const auto [c, a] = Terms(cornerHz, q);
  const double a0 = 1 + a;
  return Biquad((1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - a) / a0);
}

double Biquad::Process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void AddSnap(Signal& signal, double at, const Snap& snap, Noise& noise) {
  const double length = snap.decaySeconds * 7;  // down by about 60 dB
  const std::size_t first = SampleAt(at);
  const std::size_t count = SampleAt(length);
  Reserve(signal, first + count);
  Biquad band = Biquad::BandPass(snap.centreHz, snap.q);
  Biquad air = Biquad::HighPass(snap.centreHz * 1.8, 0.7);
  constexpr double attack = 0.0008;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double rise = std::min(1.0, t / attack);
    const double crack = std::exp(-t / snap.decaySeconds);
    const double body = std::exp(-t / (snap.decaySeconds * 1.6));
    const double n = noise.Next();
    const double noisePart = 2.2 * band.Process(n) + 0.35 * air.Process(n);
    const double thump = snap.thumpLevel * std::sin(TwoPi * snap.thumpHz * t) * body;
    signal[first + i] += snap.level * rise * (noisePart * crack + thump);
  }
}

void AddSlide(Signal& signal, double at, const Slide& slide, Noise& noise) {
  const std::size_t first = SampleAt(at);
  const std::size_t count = SampleAt(slide.seconds);
  Reserve(signal, first + count);
  Biquad smooth = Biquad::LowPass(6000, 0.7);
  for (std::size_t i = 0; i < count; ++i) {
    const double f = static_cast<double>(i) / static_cast<double>(count);
    // Rebuilding the filter per sample is cheap at these lengths and makes the glide smooth.
    const double hz = slide.startHz + (slide.endHz - slide.startHz) * f;
    const double swell =
        f < slide.peakAt ? std::sin(f / slide.peakAt * std::numbers::pi / 2)
                         : std::cos((f - slide.peakAt) / (1 - slide.peakAt) * std::numbers::pi / 2);
    Biquad band = Biquad::BandPass(hz, 0.6);
    const double n = smooth.Process(noise.Next());
    signal[first + i] += slide.level * swell * swell * (band.Process(n) * 2.0 + 0.25 * n);
  }
}

void AddTone(Signal& signal, double at, const Tone& tone, std::span<const Partial> partials) {
  const std::size_t first = SampleAt(at);
  const std::size_t count = SampleAt(tone.seconds);
  Reserve(signal, first + count);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double rise = tone.attackSeconds > 0 ? std::min(1.0, t / tone.attackSeconds) : 1.0;
    const double wobble = 1.0 + tone.vibratoDepth * std::sin(TwoPi * tone.vibratoHz * t);
    double sum = 0;
    for (const Partial& p : partials) {
      const double hz = tone.hz * p.ratio;
      if (hz >= SampleRate / 2.0) continue;  // nothing above what the file can hold
      sum += p.amplitude * std::exp(-t * p.decayFactor / tone.decaySeconds) *
             std::sin(TwoPi * hz * t * wobble);
    }
    signal[first + i] += tone.level * rise * sum;
  }
}

void Finish(Signal& signal, double peak) {
  double largest = 0;
  for (double s : signal) largest = std::max(largest, std::abs(s));
  if (largest > 0) {
    for (double& s : signal) s *= peak / largest;
  }
  const std::size_t fade = std::min(signal.size(), SampleAt(0.006));
  for (std::size_t i = 0; i < fade; ++i) {
    signal[signal.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
  }
}

std::vector<std::int16_t> ToPcm(const Signal& signal) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(signal.size());
  for (double s : signal) {
    pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0)));
  }
  return pcm;
}

}  // namespace quillon::sounds
