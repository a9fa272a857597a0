#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace tambrel {

// A value of up to four numbers that changes as a phase runs from 0 to 1. Knowing nothing of seconds, one set of
// keys serves an animation at any length.
class Keys {
 public:
  struct Key {
    float phase = 0;
    Vec4 value{0};
    Curve curve = Curve::Smooth;  // Of the way to this key.
    Vec4 slope{0};                // Worked out by the constructor.
  };

  // The way between two keys that a phase falls in, or the hold before the first key or after the last: what sampling
  // needs of the keys, copied out, so that phases that stay in it are sampled without reading the keys again.
  struct Segment {
    float begin = 1;  // Its own phases, from `begin` up to `end`. None at first.
    float end = 0;
    Vec4 from{0};
    Vec4 to{0};
    Vec4 fromSlope{0};
    Vec4 toSlope{0};
    Curve curve = Curve::Linear;
    bool isBetween = false;  // Else it holds `from`.

    bool Holds(float ownPhase) const { return begin <= ownPhase && ownPhase < end; }
  };

  // At least one key, with rising phases.
  explicit Keys(std::vector<Key> keys);
  explicit Keys(Vec4 constant) : Keys(std::vector{Key{.value = constant}}) {}

  Vec4 Sample(float phase) const;
  // The value of the last key reached, for what cannot be blended.
  Vec4 SampleHeld(float phase) const;
  // The same, from the segment that the last phase fell in; it is replaced when the phase has left it.
  Vec4 Sample(float phase, Segment& last) const;
  Vec4 SampleHeld(float phase, Segment& last) const;
  const std::vector<Key>& All() const { return keys; }

  // Makes everything happen that much later, wrapping around.
  void Shift(float phase) { shift += phase; }
  void Reverse() { reversed = !reversed; }

 private:
  float OwnPhase(float phase) const;
  std::vector<Key>::const_iterator After(float ownPhase) const;
  Segment SegmentAt(float ownPhase) const;

  std::vector<Key> keys;
  float shift = 0;
  bool reversed = false;
};

inline Color KeyToColor(Vec4 value) { return {value.r, value.g, value.b, value.a}; }
inline Vec4 ColorToKey(Color color) { return {color.r, color.g, color.b, color.a}; }

// Where a play time stands in something of that length: wrapped if it loops, else held at the ends.
float PhaseAt(double time, float length, bool loop);

}  // namespace tambrel
