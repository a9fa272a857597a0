/*
 * Measures how loud a sound seems and changes its level, length and peaks in place. Both loudness
 * functions weight the samples with two filters, sum their power in short blocks and average it
 * over sliding windows; they differ in the window's length and in how they sum up the windows.
 * Their results are in decibels, so a caller passes the difference from a wanted level through
 * GainOf before it scales or mixes samples.
 */
#include "pack/sound/mixing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tambrel::pack {
namespace {

constexpr size_t kBlockFrames = FramesIn(0.025);
constexpr double kSilentPower = 1e-12;

// A second-order filter.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  // The filter remembers earlier input in z1 and z2, so each channel needs a fresh copy and its
  // samples must come in order.
  double operator()(double in) {
    const double out = b0 * in + z1;
    z1 = b1 * in - a1 * out + z2;
    z2 = b2 * in - a2 * out;
    return out;
  }
};

// The two stages of the ear's weighting, at 44.1 kHz.
constexpr Biquad kTrebleShelf{1.53084123, -2.65097999, 1.16907907, -1.66365511, 0.71259543};
constexpr Biquad kBassCut{1, -2, 1, -1.98916967, 0.98919904};

// The mean weighted power of every run of so many blocks.
std::vector<double> WindowPowers(const Samples& samples, size_t blocksInWindow) {
  const size_t frames = samples.Frames();
  // The extra zero blocks take in the last partial block and let a window start at every block.
  // Even an empty sound therefore yields one window, and callers can take the maximum without a
  // check.
  std::vector<double> blocks(frames / kBlockFrames + blocksInWindow);
  for (int channel = 0; channel < samples.channels; ++channel) {
    Biquad shelf = kTrebleShelf;
    Biquad bassCut = kBassCut;
    for (size_t frame = 0; frame < frames; ++frame) {
      // The tiny offset keeps the filters out of the slow denormal range during silence.
      const double weighted = bassCut(shelf(samples.values[frame * samples.channels + channel] + 1e-20));
      blocks[frame / kBlockFrames] += weighted * weighted;
    }
  }
  // One channel is played by both speakers.
  const double scale = 2.0 / samples.channels / (kBlockFrames * blocksInWindow);
  std::vector<double> windows;
  for (auto first = blocks.begin(); first + blocksInWindow - 1 != blocks.end(); ++first) {
    windows.push_back(std::accumulate(first, first + blocksInWindow, 0.0) * scale);
  }
  return windows;
}

double Mean(const std::vector<double>& powers) {
  return std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size();
}

// The floor keeps the logarithm finite: total silence gives about -120.7.
float LoudnessOf(double power) { return -0.691 + 10 * std::log10(std::max(power, kSilentPower)); }

}  // namespace

float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float value : samples.values) peak = std::max(peak, std::abs(value));
  return peak;
}

float SustainedLoudness(const Samples& samples) {
  std::vector<double> powers = WindowPowers(samples, 16);
  // The gate is fixed before anything is erased. It drops windows about 15 decibels below the
  // loudest, so pauses do not count; the loudest window itself stays, so the mean has something to
  // divide by.
  std::erase_if(powers, [gate = std::ranges::max(powers) / 30](double power) { return power < gate; });
  return LoudnessOf(Mean(powers));
}

float MomentaryLoudness(const Samples& samples) { return LoudnessOf(std::ranges::max(WindowPowers(samples, 4))); }

void Amplify(Samples& samples, float gain) {
  for (float& value : samples.values) value *= gain;
}

void MixInto(Samples& mix, const Samples& part, float gain, size_t frame) {
  const size_t offset = frame * mix.channels;
  // The mix only ever grows here. The pointer is taken afterwards because growing may move the
  // values.
  mix.values.resize(std::max(mix.values.size(), offset + part.values.size()));
  float* to = mix.values.data() + offset;
  for (const float value : part.values) *to++ += value * gain;
}

void FoldIntoLoop(Samples& samples, size_t frames) {
  const size_t count = frames * samples.channels;
  // The remainder lets a tail longer than the loop wrap round several times: with a count of 10,
  // value 23 is added to value 3. The count must not be 0.
  for (size_t i = count; i < samples.values.size(); ++i) samples.values[i % count] += samples.values[i];
  samples.values.resize(count);
}

void TrimSilentEnd(Samples& samples) {
  constexpr float kInaudible = 0.0005f;
  size_t count = samples.values.size();
  while (count > 1 && std::abs(samples.values[count - 1]) < kInaudible) --count;
  // Rounds up to whole frames so that the channels stay in step: 7 values in stereo become 8.
  samples.values.resize((count + samples.channels - 1) / samples.channels * samples.channels);
}

void SoftenPeaks(Samples& samples) {
  constexpr float kKnee = 0.55f;
  constexpr float kRoom = kPeakCeiling - kKnee;
  for (float& value : samples.values) {
    // Values up to the knee stay as they are. Above it the curve starts with the same slope and
    // levels off towards the ceiling: 0.8 becomes about 0.74.
    const float excess = std::abs(value) - kKnee;
    if (excess > 0) value = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), value);
  }
}

}  // namespace tambrel::pack
