/*
 * Samples keys at a phase. The constructor works out slopes once, for smooth curves to pass
 * through keys without stopping. Each sample first maps the phase to the keys' own phase, undoing
 * reversal and shift, then finds the two keys around it or reuses the caller's Segment.
 */
#include "engine/animation/keys.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tambrel {
namespace {

using Key = Keys::Key;

Vec4 Rate(const Key& from, const Key& to) { return (to.value - from.value) / (to.phase - from.phase); }

// The harmonic mean of the rates on both sides, and flat at a peak: such a slope never overshoots a key.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
  Vec4 slope{0};
  for (int i = 0; i < 4; ++i) {
    // Rates of 1 and 3 give a slope of 1.5. The test also keeps a rate of zero out of the
    // divisions.
    if (before[i] * after[i] > 0) slope[i] = 2 / (1 / before[i] + 1 / after[i]);
  }
  return slope;
}

bool IsCycle(const std::vector<Key>& keys) {
  return keys.size() > 2 && keys.front().phase == 0 && keys.back().phase == 1 &&
         keys.front().value == keys.back().value;
}

// Between two keys, with the curve of the way to the second.
Vec4 Between(float phase, float begin, float end, Vec4 from, Vec4 to, Vec4 fromSlope, Vec4 toSlope, Curve curve) {
  const float span = end - begin;
  const float t = (phase - begin) / span;
  const Vec4 eased = LerpUnclamped(from, to, Ease(curve, t));
  // Slopes are per phase, and `span` brings them to the scale of `t`. The added term is zero at
  // both ends, so keys are still met exactly.
  if (curve != Curve::Smooth) return eased;
  // With the slopes added, the smooth step is a cubic Hermite segment.
  return eased + (fromSlope * (1 - t) - toSlope * t) * (span * t * (1 - t));
}

}  // namespace

Keys::Keys(std::vector<Key> newKeys) : keys(std::move(newKeys)) {
  const size_t last = keys.size() - 1;
  for (size_t i = 1; i < last; ++i) {
    keys[i].slope = SlopeBetween(Rate(keys[i - 1], keys[i]), Rate(keys[i], keys[i + 1]));
  }
  if (IsCycle(keys)) {
    // The last key and the first are the same moment of a cycle, so they share a slope and the
    // wrap shows no kink.
    keys[0].slope = keys[last].slope = SlopeBetween(Rate(keys[last - 1], keys[last]), Rate(keys[0], keys[1]));
  }
}

Vec4 Keys::Sample(float phase) const {
  phase = OwnPhase(phase);
  const auto to = After(phase);
  if (to == keys.begin()) return to->value;
  const auto from = to - 1;
  if (to == keys.end()) return from->value;
  return Between(phase, from->phase, to->phase, from->value, to->value, from->slope, to->slope, to->curve);
}

Vec4 Keys::SampleHeld(float phase) const {
  const auto next = After(OwnPhase(phase));
  return (next == keys.begin() ? next : next - 1)->value;
}

Vec4 Keys::Sample(float phase, Segment& last) const {
  phase = OwnPhase(phase);
  // Segments are kept in own phases, so one stays valid after Shift or Reverse, but it must not be
  // passed to other Keys.
  if (!last.Holds(phase)) last = SegmentAt(phase);
  if (!last.isBetween) return last.from;
  return Between(phase, last.begin, last.end, last.from, last.to, last.fromSlope, last.toSlope, last.curve);
}

Vec4 Keys::SampleHeld(float phase, Segment& last) const {
  phase = OwnPhase(phase);
  if (!last.Holds(phase)) last = SegmentAt(phase);
  return last.from;
}

Keys::Segment Keys::SegmentAt(float ownPhase) const {
  const auto to = After(ownPhase);
  if (to == keys.begin()) return {.begin = -INFINITY, .end = to->phase, .from = to->value};
  const auto from = to - 1;
  if (to == keys.end()) return {.begin = from->phase, .end = INFINITY, .from = from->value};
  return {from->phase, to->phase, from->value, to->value, from->slope, to->slope, to->curve, true};
}

float Keys::OwnPhase(float phase) const {
  if (reversed) phase = 1 - phase;
  // Without a shift the phase is not wrapped, since fract would turn 1 into 0 and the last key
  // would never be reached. With a shift of 0.25, phase 0.1 reads the keys at 0.85.
  return shift == 0 ? phase : glm::fract(phase - shift);
}

std::vector<Key>::const_iterator Keys::After(float ownPhase) const {
  return std::ranges::upper_bound(keys, ownPhase, {}, &Key::phase);
}

float PhaseAt(double time, float length, bool loop) {
  // Something without length is already at its end.
  if (length <= 0) return 1;
  // Divided as doubles, so a long play time keeps its fraction. Time 5 in a loop of length 2 is
  // 2.5 cycles, phase 0.5.
  const double cycles = time / length;
  return Clamp01(static_cast<float>(loop ? cycles - std::floor(cycles) : cycles));
}

}  // namespace tambrel
