/*
 * Renders an effect note by note into one mix, then adds echoes, folds the loop and sets the
 * loudness, in that order. A note's pitch comes from its glide, the shift and the vibrato, and its
 * strength from the envelope and the tremolo. Seeds are counted from 1 within an effect, so
 * rendering it again uses the same ones.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/math.h"
#include "pack/sound/effect.h"
#include "pack/sound/mixing.h"

namespace tambrel::pack {
namespace {

constexpr float kEffectLoudness = -11;
constexpr int kEchoes = 3;
constexpr float kEchoGain = 0.3f;

// Spreads the keys evenly over the note: with three keys, progress 0.75 is place 1.5, halfway
// between the second and the third. The glide must not be empty. The min keeps a glide of one key,
// or the very end, from reading past the last.
float KeyAt(const Glide& glide, float progress) {
  const float place = progress * (glide.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(glide[index], glide[std::min(index + 1, glide.size() - 1)], place - index);
}

// Rises from silence and falls back to it, so that no note clicks.
float Envelope(const EffectLayer& layer, float seconds) {
  // Stays at 1 until the hold has passed, then falls to 0 at the end. With a hold of 0.5, three
  // quarters through the note it is 0.5, which cubed gives 0.125.
  const float remaining = Clamp01((1 - seconds / layer.seconds) / (1 - layer.hold));
  return Clamp01(seconds / layer.attack) * remaining * remaining * remaining;
}

Samples RenderNote(const EffectLayer& layer, const Glide& glide, float shift, Oscillator oscillator) {
  Samples note{1, std::vector<float>(FramesIn(layer.seconds))};
  for (size_t frame = 0; frame < note.values.size(); ++frame) {
    const float seconds = static_cast<float>(frame) / kSampleRate;
    const float wobble = std::sin(2 * kPi * layer.rate * seconds);
    const float key = KeyAt(glide, seconds / layer.seconds) + shift + layer.vibrato * wobble;
    // Tremolo only takes strength away: the factor swings between 1 - tremolo and 1.
    const float strength = Envelope(layer, seconds) * (1 - layer.tremolo * (0.5f - 0.5f * wobble));
    note.values[frame] = strength * oscillator.Next(440 * std::exp2((key - 69) / 12));
  }
  return note;
}

void AddEchoes(Samples& samples, float delay) {
  // Echoes are taken from a copy, or later ones would repeat the earlier ones as well. A delay of
  // 0.2 puts them at 0.2, 0.4 and 0.6 seconds, with gains of 0.3, 0.09 and 0.027.
  const Samples dry = samples;
  for (int echo = 1; echo <= kEchoes; ++echo) MixInto(samples, dry, std::pow(kEchoGain, echo), FramesIn(delay * echo));
}

}  // namespace

Samples RenderEffect(const Effect& effect) {
  Samples mix;
  uint32_t seed = 0;
  for (const EffectLayer& layer : effect.layers) {
    for (size_t i = 0; i < layer.notes.size(); ++i) {
      // Waves are reused in turn when there are more notes than waves: with two, the third note
      // has the first again.
      const Oscillator oscillator(layer.waves[i % layer.waves.size()], ++seed);
      MixInto(mix, RenderNote(layer, layer.notes[i], effect.shift, oscillator), layer.gain,
              FramesIn(layer.at + layer.step * i));
    }
  }
  if (effect.echo > 0) AddEchoes(mix, effect.echo);
  if (effect.loop > 0) FoldIntoLoop(mix, FramesIn(effect.loop));
  // Measured last, since echoes and folding change the loudness. At level 0, a mix measured at -17
  // is raised by 6 decibels.
  const float evenGain = GainOf(kEffectLoudness + effect.level - MomentaryLoudness(mix));
  // The peak ceiling has the last word, so an effect with sharp peaks may end up quieter than its
  // level asks.
  Amplify(mix, std::min(evenGain, kPeakCeiling / Peak(mix)));
  return mix;
}

}  // namespace tambrel::pack
