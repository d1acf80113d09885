#pragma once
// Building blocks of the card sounds: seeded noise, filters, envelopes and bell or brass tones.
#include <cstdint>
#include <span>
#include <vector>

namespace quillon::sounds {

inline constexpr int SampleRate = 22050;

// A sound being built, in floating point; times are in seconds.
using Signal = std::vector<double>;

Signal Silence(double seconds);

// White noise in -1..1 from a fixed seed, so that every build writes the same bytes.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
  double Next();
  // Uniform in lo..hi, for the small irregularities of a hand-made sound.
  double Between(double lo, double hi) { return lo + (hi - lo) * (Next() + 1.0) / 2.0; }

 private:
  std::uint32_t state_;
};

// A second-order filter (the usual audio-cookbook forms).
class Biquad {
 public:
  static Biquad BandPass(double centreHz, double q);
  static Biquad LowPass(double cornerHz, double q);
  static Biquad HighPass(double cornerHz, double q);
  double Process(double x);

 private:
  Biquad(double b0, double b1, double b2, double a1, double a2)
      : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The crack of a card edge striking the table or another card.
struct Snap {
  double centreHz = 2500;  // where the noise of the crack sits
  double q = 0.9;
  double decaySeconds = 0.018;
  double level = 1.0;
  double thumpHz = 140;  // the table's body under the card
  double thumpLevel = 0.4;
};
void AddSnap(Signal& signal, double at, const Snap& snap, Noise& noise);

// A card sliding over cloth or over another card: band-limited noise that swells and fades.
struct Slide {
  double seconds = 0.08;
  double startHz = 1200;  // the band glides from here...
  double endHz = 1800;    // ...to here while the card moves
  double level = 0.5;
  double peakAt = 0.35;  // fraction of the length where the swell is loudest
};
void AddSlide(Signal& signal, double at, const Slide& slide, Noise& noise);

// One partial of a tone: frequency ratio to the fundamental, amplitude, and how much faster
// than the fundamental it dies away (bells lose their high partials first).
struct Partial {
  double ratio;
  double amplitude;
  double decayFactor;
};
struct Tone {
  double hz = 440;
  double seconds = 0.5;
  double attackSeconds = 0.005;
  double decaySeconds = 0.3;  // time constant of the exponential decay
  double level = 0.5;
  double vibratoHz = 0;  // a little life in held brass notes
  double vibratoDepth = 0;
};
void AddTone(Signal& signal, double at, const Tone& tone, std::span<const Partial> partials);

// Scales the sound so that its largest sample is `peak` (0..1) and fades its last milliseconds
// so that it never ends in a click.
void Finish(Signal& signal, double peak);

std::vector<std::int16_t> ToPcm(const Signal& signal);

}  // namespace quillon::sounds
