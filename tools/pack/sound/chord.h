#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tambrel::pack {

// A chord such as "C", "F#m" or "Bb7", from which accompanying parts take their notes.
struct Chord {
  int root = 0;                // semitones above C
  std::vector<int> intervals;  // semitones above the root: root, third, fifth, and perhaps one more

  static std::optional<Chord> Parse(std::string_view name);

  // The MIDI keys for a step of a pattern played in an octave, or none for an unknown step. "x" is the whole chord,
  // folded into that octave so that it moves little from chord to chord; a number is one tone, counted from the root.
  std::vector<int> Keys(std::string_view step, int octave) const;
};

}  // namespace tambrel::pack
