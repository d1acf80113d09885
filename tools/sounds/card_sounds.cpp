#include "tools/sounds/card_sounds.h"

#include <array>
#include <cmath>

namespace quillon::sounds {
namespace {

// Card sounds peak a little below the chimes' attack so that neither startles.
constexpr double CardPeak = 0.7;
constexpr double RifflePeak = 0.6;
constexpr double ChimePeak = 0.45;
constexpr double FanfarePeak = 0.6;

Signal Finished(Signal signal, double peak) {
  Finish(signal, peak);
  return signal;
}

// A card lifted off the pile: the fingertip's tick, then a short rising swish.
Signal CardUp() {
  Noise noise(0xC0A1);
  Signal s = Silence(0.13);
  AddSnap(s, 0.0,
          {.centreHz = 3800, .q = 1.2, .decaySeconds = 0.004, .level = 0.35, .thumpLevel = 0.0},
          noise);
  AddSlide(s, 0.01, {.seconds = 0.09, .startHz = 1500, .endHz = 3200, .level = 0.8, .peakAt = 0.7},
           noise);
  return Finished(s, CardPeak);
}

// A card laid down: a brief glide and a soft tap on the cloth.
Signal CardDown() {
  Noise noise(0xC0D2);
  Signal s = Silence(0.16);
  AddSlide(s, 0.0, {.seconds = 0.05, .startHz = 1800, .endHz = 1200, .level = 0.5}, noise);
  AddSnap(s, 0.045, {.centreHz = 2000, .decaySeconds = 0.012, .thumpHz = 120, .thumpLevel = 0.5},
          noise);
  return Finished(s, CardPeak);
}

// A card flipped over: the flick of the edge, the air, and the face landing.
Signal FaceUp() {
  Noise noise(0xFACE);
  Signal s = Silence(0.19);
  AddSnap(s, 0.0, {.centreHz = 3500, .decaySeconds = 0.006, .level = 0.5, .thumpLevel = 0.0},
          noise);
  AddSlide(s, 0.012,
           {.seconds = 0.06, .startHz = 3000, .endHz = 2000, .level = 0.45, .peakAt = 0.5}, noise);
  AddSnap(s, 0.08, {.centreHz = 2600, .decaySeconds = 0.012, .thumpLevel = 0.3}, noise);
  return Finished(s, CardPeak);
}

// A card turned from the stock onto the waste.
Signal Stock() {
  Noise noise(0x5707);
  Signal s = Silence(0.2);
  AddSlide(s, 0.0, {.seconds = 0.07, .startHz = 2200, .endHz = 2800, .level = 0.55}, noise);
  AddSnap(s, 0.06, {.centreHz = 2800, .decaySeconds = 0.015, .thumpLevel = 0.3}, noise);
  return Finished(s, CardPeak);
}

// A card slid onto a tableau column.
Signal Tableau() {
  Noise noise(0x7AB1);
  Signal s = Silence(0.22);
  AddSlide(s, 0.0, {.seconds = 0.09, .startHz = 1200, .endHz = 1700, .level = 0.6}, noise);
  AddSnap(s, 0.085, {.centreHz = 2200, .decaySeconds = 0.016, .thumpHz = 130, .thumpLevel = 0.45},
          noise);
  return Finished(s, CardPeak);
}

// The tableau sound's softer sibling: a longer slide, and the card settling after the tap.
Signal Eddy() {
  Noise noise(0xEDD1);
  Signal s = Silence(0.26);
  AddSlide(s, 0.0, {.seconds = 0.12, .startHz = 900, .endHz = 1500, .level = 0.6, .peakAt = 0.45},
           noise);
  AddSnap(
      s, 0.11,
      {.centreHz = 1900, .decaySeconds = 0.014, .level = 0.8, .thumpHz = 120, .thumpLevel = 0.4},
      noise);
  AddSnap(s, 0.15, {.centreHz = 2400, .decaySeconds = 0.006, .level = 0.25, .thumpLevel = 0.0},
          noise);
  return Finished(s, CardPeak);
}

// A card set firmly on its foundation: a solid crack with more of the table in it.
Signal Foundation() {
  Noise noise(0xF0D0);
  Signal s = Silence(0.22);
  AddSlide(s, 0.0, {.seconds = 0.06, .startHz = 1600, .endHz = 2200, .level = 0.45}, noise);
  AddSnap(s, 0.05, {.centreHz = 2400, .decaySeconds = 0.022, .thumpHz = 170, .thumpLevel = 0.6},
          noise);
  return Finished(s, CardPeak);
}

// The program playing a card by itself: quicker and brighter than the player's hand.
Signal Autoplay() {
  Noise noise(0xA070);
  Signal s = Silence(0.2);
  AddSlide(s, 0.0, {.seconds = 0.05, .startHz = 2000, .endHz = 2800, .level = 0.5}, noise);
  AddSnap(s, 0.045, {.centreHz = 3200, .decaySeconds = 0.013, .thumpHz = 180, .thumpLevel = 0.3},
          noise);
  return Finished(s, CardPeak);
}

// Two cards thrown out together, one just after the other.
Signal Pairing() {
  Noise noise(0x9A12);
  Signal s = Silence(0.3);
  AddSlide(s, 0.0, {.seconds = 0.05, .startHz = 1800, .endHz = 2400, .level = 0.45}, noise);
  AddSnap(s, 0.04, {.centreHz = 2600, .decaySeconds = 0.012, .thumpLevel = 0.3}, noise);
  AddSlide(s, 0.09, {.seconds = 0.05, .startHz = 1700, .endHz = 2300, .level = 0.4}, noise);
  AddSnap(s, 0.13, {.centreHz = 2300, .decaySeconds = 0.014, .level = 0.85, .thumpLevel = 0.35},
          noise);
  return Finished(s, CardPeak);
}

// The cards swept together for a new game and the deck squared on the table.
Signal New() {
  Noise noise(0x4E57);
  Signal s = Silence(0.42);
  AddSlide(s, 0.0, {.seconds = 0.25, .startHz = 800, .endHz = 2000, .level = 0.5, .peakAt = 0.5},
           noise);
  AddSnap(s, 0.26, {.centreHz = 1800, .decaySeconds = 0.02, .thumpHz = 110, .thumpLevel = 0.7},
          noise);
  return Finished(s, CardPeak);
}

// The waste gathered without animation: a sweep and the deck knocked twice on its edge.
Signal RedealWithoutAnimation() {
  Noise noise(0x2ED0);
  Signal s = Silence(0.36);
  AddSlide(s, 0.0, {.seconds = 0.18, .startHz = 1000, .endHz = 1600, .level = 0.5, .peakAt = 0.5},
           noise);
  AddSnap(s, 0.19, {.centreHz = 1900, .decaySeconds = 0.012, .thumpHz = 120, .thumpLevel = 0.6},
          noise);
  AddSnap(
      s, 0.27,
      {.centreHz = 2100, .decaySeconds = 0.012, .level = 0.7, .thumpHz = 120, .thumpLevel = 0.5},
      noise);
  return Finished(s, CardPeak);
}

// A riffle: the two halves' corners flick past the thumbs, fastest in the middle, over a faint
// flutter; `clicks` corners between `from` and `to` seconds.
void AddRiffle(Signal& s, double from, double to, int clicks, Noise& noise) {
  AddSlide(s, from,
           {.seconds = to - from, .startHz = 2500, .endHz = 3500, .level = 0.12, .peakAt = 0.5},
           noise);
  for (int i = 0; i < clicks; ++i) {
    const double f = (i + 0.5) / clicks;
    // Slow at both ends: place the clicks along an S-curve.
    const double shaped = f - 0.12 * std::sin(2 * 3.14159265358979 * f);
    const double at = from + (to - from) * shaped + noise.Between(-0.002, 0.002);
    AddSnap(s, at,
            {.centreHz = noise.Between(2600, 4600),
             .q = 1.4,
             .decaySeconds = noise.Between(0.0025, 0.0045),
             .level = noise.Between(0.35, 0.7),
             .thumpHz = 300,
             .thumpLevel = 0.05},
            noise);
  }
}

// The riffle shuffle, then the halves bridged and the deck squared.
Signal Shuffle() {
  Noise noise(0x5F1E);
  Signal s = Silence(0.92);
  AddRiffle(s, 0.03, 0.62, 42, noise);
  AddSlide(s, 0.64, {.seconds = 0.14, .startHz = 900, .endHz = 1500, .level = 0.35}, noise);
  AddSnap(
      s, 0.78,
      {.centreHz = 1800, .decaySeconds = 0.016, .level = 0.8, .thumpHz = 110, .thumpLevel = 0.6},
      noise);
  return Finished(s, RifflePeak);
}

// The waste gathered, riffled once quickly and put back on the stock.
Signal Redeal() {
  Noise noise(0x2EDE);
  Signal s = Silence(0.72);
  AddSlide(s, 0.0, {.seconds = 0.14, .startHz = 900, .endHz = 1600, .level = 0.4, .peakAt = 0.5},
           noise);
  AddRiffle(s, 0.15, 0.5, 26, noise);
  AddSnap(
      s, 0.56,
      {.centreHz = 1900, .decaySeconds = 0.015, .level = 0.8, .thumpHz = 115, .thumpLevel = 0.6},
      noise);
  return Finished(s, RifflePeak);
}

// Warm brass-like partials for the fanfare.
constexpr std::array<Partial, 6> Brass{
    {{1, 1.0, 1.0}, {2, 0.62, 1.2}, {3, 0.45, 1.5}, {4, 0.28, 1.9}, {5, 0.17, 2.4}, {6, 0.1, 3.0}}};

// A small fanfare: an arpeggio up to the octave, held as a chord.
Signal Won() {
  Signal s = Silence(1.6);
  constexpr std::array<double, 3> run{523.25, 659.26, 783.99};  // C5 E5 G5
  for (std::size_t i = 0; i < run.size(); ++i) {
    AddTone(
        s, 0.13 * static_cast<double>(i),
        {.hz = run[i], .seconds = 0.3, .attackSeconds = 0.012, .decaySeconds = 0.16, .level = 0.55},
        Brass);
  }
  constexpr std::array<double, 3> chord{1046.5, 783.99, 659.26};  // C6 over G5 and E5
  for (std::size_t i = 0; i < chord.size(); ++i) {
    AddTone(s, 0.39,
            {.hz = chord[i],
             .seconds = 1.2,
             .attackSeconds = 0.02,
             .decaySeconds = 0.5,
             .level = i == 0 ? 0.6 : 0.3,
             .vibratoHz = 5.5,
             .vibratoDepth = 0.0012},
            Brass);
  }
  return Finished(s, FanfarePeak);
}

// Bell partials (slightly inharmonic, the high ones fading first) for the soft chimes.
constexpr std::array<Partial, 5> Bell{
    {{1, 1.0, 1.0}, {2.0, 0.45, 1.6}, {2.76, 0.3, 2.3}, {5.4, 0.12, 3.6}, {8.93, 0.05, 5.0}}};

Signal Chime(std::span<const double> notes, double spacing, double seconds) {
  Signal s = Silence(seconds);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const double at = spacing * static_cast<double>(i);
    AddTone(s, at,
            {.hz = notes[i],
             .seconds = seconds - at,
             .attackSeconds = 0.004,
             .decaySeconds = 0.42,
             .level = 0.5},
            Bell);
  }
  return Finished(s, ChimePeak);
}

Signal About() {
  constexpr std::array<double, 2> notes{1318.5, 987.77};  // E6 then B5
  return Chime(notes, 0.17, 1.2);
}

Signal Splash() {
  constexpr std::array<double, 3> notes{783.99, 1046.5, 1318.5};  // G5 C6 E6
  return Chime(notes, 0.15, 1.5);
}

constexpr std::array<SoundRecipe, 16> Recipes{{
    {"Splash", Splash},
    {"About", About},
    {"New", New},
    {"Shuffle", Shuffle},
    {"Redeal", Redeal},
    {"Red_no_a", RedealWithoutAnimation},
    {"Stock", Stock},
    {"Autoplay", Autoplay},
    {"Foundation", Foundation},
    {"Tableau", Tableau},
    {"Eddy", Eddy},
    {"Pairing", Pairing},
    {"card_up", CardUp},
    {"card_down", CardDown},
    {"Face_up", FaceUp},
    {"Won", Won},
}};

}  // namespace

std::span<const SoundRecipe> CardSounds() { return Recipes; }

}  // namespace quillon::sounds
