/*
 * Turns a chord's name into a root and intervals, and those into MIDI keys for the steps of a
 * pattern. Parse yields at least three intervals, and Keys relies on that for its numbered steps.
 */
#include "pack/sound/chord.h"

#include <map>

#include "pack/sound/sound_line.h"

namespace tambrel::pack {

std::optional<Chord> Chord::Parse(std::string_view name) {
  static const std::map<std::string_view, std::vector<int>> kKinds = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},     {"dim", {0, 3, 6}},  {"aug", {0, 4, 8}},
  };
  // Takes the root off the front of the name, so it must run before the lookup of what is left:
  // "F#m" gives root 6 and leaves "m".
  const std::optional<int> root = TakePitchClass(name);
  const auto kind = kKinds.find(name);
  if (!root || kind == kKinds.end()) return std::nullopt;
  // Wraps a root that falls below C, so that -1 becomes 11.
  return Chord{(*root + 12) % 12, kind->second};
}

std::vector<int> Chord::Keys(std::string_view step, int octave) const {
  // MIDI counts C of octave 4 as 60, hence the added 1.
  const int c = 12 * (octave + 1);
  if (step == "x") {
    std::vector<int> keys;
    // Keys come in the order of the intervals, not of pitch: G in octave 4 gives 67, 71 and 62.
    for (const int interval : intervals) keys.push_back(c + (root + interval) % 12);
    return keys;
  }
  // A chord of three tones has no seventh, so "7" plays the octave instead.
  const std::pair<std::string_view, int> tones[] = {
      {"1", 0},  {"3", intervals[1]},       {"5", intervals[2]},       {"7", intervals.size() > 3 ? intervals[3] : 12},
      {"8", 12}, {"10", intervals[1] + 12}, {"12", intervals[2] + 12},
  };
  // Roots from G up lie below the octave's C, which keeps a bass line from leaping.
  const int rootKey = c + (root >= 7 ? root - 12 : root);
  for (const auto& [name, interval] : tones) {
    // For Am in octave 4 the root is 9 and its key 57, so step "5" gives 64.
    if (name == step) return {rootKey + interval};
  }
  return {};
}

}  // namespace tambrel::pack
