/*
 * Produces a wave one sample at a time. Each call of Next moves the phase and the clock on by one
 * sample, then returns band-passed noise, a sum of decaying partials, or a sum of harmonics,
 * depending on the wave. The phase is accumulated in cycles rather than computed from the time, so
 * a change of pitch bends the wave without a jump. The noise filter also carries its own state
 * from call to call.
 */
#include "pack/sound/waves.h"

#include <cmath>
#include <span>

#include "engine/base/math.h"
#include "pack/sound/samples.h"

namespace tambrel::pack {
namespace {

// Overtones fade out on the way up to this pitch, which keeps effects soft and free of aliasing.
constexpr float kHighestOvertone = 11000;
constexpr int kMostHarmonics = 24;

// An overtone of something struck.
struct Partial {
  float ratio;
  float strength;
  float fadePerSecond;
};
constexpr Partial kBell[] = {{1, 1, 0}, {2, 0.35f, 5}, {3.01f, 0.2f, 9}, {4.2f, 0.14f, 16}, {5.43f, 0.08f, 26}};
constexpr Partial kWood[] = {{1, 1, 0}, {3.95f, 0.45f, 45}, {9.2f, 0.15f, 110}};

// The two resonances of a small throat, for the vowels in the order of Wave.
constexpr float kFormants[][2] = {{1000, 1600}, {650, 2400}, {400, 3000}, {580, 1000}, {420, 1250}};

// Full up to half of kHighestOvertone, then falling in a straight line to zero: 5500 Hz gives 1,
// 8250 Hz gives 0.5 and 11000 Hz gives 0.
float Audibility(float hertz) { return Clamp01(2 - 2 * hertz / kHighestOvertone); }

// A peak of 1 at the centre, halved at a distance of 80 Hz plus a tenth of the centre: for 1000 Hz
// that is at 820 and 1180 Hz.
float Resonance(float hertz, float centre) {
  const float distance = (hertz - centre) / (80 + centre * 0.1f);
  return 1 / (1 + distance * distance);
}

float HarmonicStrength(Wave wave, int harmonic, float hertz) {
  const bool odd = harmonic % 2 == 1;
  switch (wave) {
    case Wave::Sine: return harmonic == 1;
    case Wave::Triangle: return odd ? (harmonic % 4 == 1 ? 1.0f : -1.0f) / (harmonic * harmonic) : 0;
    case Wave::Square: return odd ? 1.0f / harmonic : 0;
    case Wave::Saw: return 1.0f / harmonic;
    default: {
      // The vowels must stay together at the end of Wave, since their distance from A picks the
      // row.
      const auto [low, high] = kFormants[static_cast<int>(wave) - static_cast<int>(Wave::A)];
      return 0.35f / (harmonic * harmonic) + Resonance(hertz, low) + 0.45f * Resonance(hertz, high);
    }
  }
}

// The whole cycles are dropped while still in double; a float would lose the fraction as the count
// grows.
float SineOfCycles(double cycles) { return std::sin(2 * kPi * static_cast<float>(cycles - std::floor(cycles))); }

}  // namespace

float Oscillator::Next(float hertz) {
  cycles += hertz / kSampleRate;
  seconds += 1.0f / kSampleRate;
  if (wave == Wave::Noise) return Noise(hertz);
  return wave == Wave::Bell || wave == Wave::Wood ? Struck(hertz) : Harmonics(hertz);
}

float Oscillator::Harmonics(float hertz) const {
  float sum = 0;
  float power = 0;
  for (int harmonic = 1; harmonic <= kMostHarmonics && hertz * harmonic < kHighestOvertone; ++harmonic) {
    const float strength = HarmonicStrength(wave, harmonic, hertz * harmonic) * Audibility(hertz * harmonic);
    if (strength != 0) sum += strength * SineOfCycles(cycles * harmonic);
    power += strength * strength;
  }
  // Dividing by the root of the summed squares keeps waves with many overtones as strong as a
  // plain sine. From 11000 Hz on the loop adds nothing, and the result is silence.
  return power > 0 ? sum / std::sqrt(power) : 0;
}

float Oscillator::Struck(float hertz) const {
  float sum = 0;
  for (const auto [ratio, strength, fade] : wave == Wave::Bell ? std::span<const Partial>(kBell) : kWood) {
    sum += strength * Audibility(hertz * ratio) * std::exp(-fade * seconds) * SineOfCycles(cycles * ratio);
  }
  return sum;
}

// White noise through a state-variable band-pass filter.
float Oscillator::Noise(float hertz) {
  constexpr float kDamping = 0.7f;
  const float g = std::tan(kPi * std::min(hertz, kHighestOvertone) / kSampleRate);
  // Solves one step of the filter for the middle of the sample; the two lines below then carry
  // both state values on to its end, so their order matters.
  const float band = (noiseBand + g * (random.Range(-1.0f, 1.0f) - noiseLow)) / (1 + g * (g + kDamping));
  noiseBand = 2 * band - noiseBand;
  noiseLow += 2 * g * band;
  // A lower band is narrower, and would be quieter.
  return band / std::sqrt(g);
}

}  // namespace tambrel::pack
