#pragma once

#include <span>
#include <string>
#include <vector>

#include "pack/sound/samples.h"
#include "pack/sound/sound_line.h"
#include "pack/sound/waves.h"

namespace tambrel::pack {

// The pitches that one note glides through, as MIDI keys with fractions.
using Glide = std::vector<float>;

// One row of an effect: notes of one shape, one after another. Times are in seconds.
struct EffectLayer {
  std::vector<Wave> waves;  // taken in turn by the notes
  std::vector<Glide> notes;
  float seconds = 0;
  float at = 0;
  float step = 0;
  float gain = 1;
  float attack = 0.003f;
  float hold = 0;     // the share of a note that passes before it starts to fade
  float vibrato = 0;  // semitones
  float tremolo = 0;
  float rate = 8;  // of vibrato and tremolo, in hertz
};

struct Effect {
  std::string name;
  std::string rows;  // everything that was written to describe it
  std::vector<EffectLayer> layers;
  float level = 0;  // decibels against other effects
  float shift = 0;  // semitones
  float echo = 0;
  float loop = 0;
};

// The format is described in docs/content/sound.md. Throws ContentError.
std::vector<Effect> ReadEffects(std::span<const SoundLine> lines);

// In mono, at the loudness that all effects have.
Samples RenderEffect(const Effect& effect);

}  // namespace tambrel::pack
