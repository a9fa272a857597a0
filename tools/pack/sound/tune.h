#pragma once

#include <span>
#include <string>
#include <vector>

#include "pack/sound/instruments.h"
#include "pack/sound/samples.h"
#include "pack/sound/sound_line.h"

namespace tambrel::pack {

// Times are in seconds.
struct Note {
  double start = 0;
  double end = 0;
  int key = 0;
  int velocity = 0;
};

// What one instrument plays.
struct TunePart {
  std::string name;
  Instrument instrument;
  float level = 0;  // decibels against the other parts, whatever the instrument's own loudness
  float pan = 0;
  float reverb = 0.3f;
  float octave = 4;
  float gate = 0.9f;  // the share of its last step for which a note is held
  std::vector<Note> notes;
};

struct Tune {
  double seconds = 0;
  std::vector<TunePart> parts;
};

// The format is described in docs/content/sound.md. Throws ContentError.
Tune ReadTune(const Source& source, std::span<const SoundLine> lines);

// Plays the tune in stereo, at the loudness that all music has.
Samples RenderTune(const Tune& tune, bool loops);

}  // namespace tambrel::pack
