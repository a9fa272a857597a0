#pragma once

#include <cstdint>
#include <span>

namespace tambrel {

// Where sounds are heard. While none is open, sources play in silence. There is at most one at a time.
class AudioDevice {
 public:
  enum class Output {
    Speakers,  // silence, with a line in the log, on a machine that has none
    Memory,    // mixed only when Mix asks for it
  };
  static constexpr int kMixRate = 44100;

  explicit AudioDevice(Output output = Output::Speakers);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  static bool IsOpen();

  // Fills the buffer with what would be heard next, in stereo.
  void Mix(std::span<int16_t> buffer);
};

}  // namespace tambrel
