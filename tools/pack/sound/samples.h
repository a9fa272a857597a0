#pragma once

#include <cstddef>
#include <vector>

namespace tambrel::pack {

inline constexpr int kSampleRate = 44100;

constexpr size_t FramesIn(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

// A sound while it is being made. The channels' values alternate; full scale is -1 to 1.
struct Samples {
  int channels = 1;
  std::vector<float> values;

  size_t Frames() const { return values.size() / channels; }
};

}  // namespace tambrel::pack
