#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tambrel {

// The asset behind a clip. A long one stays compressed and is decoded as it plays.
struct SoundFile {
  // Throws std::invalid_argument.
  explicit SoundFile(std::string oggBytes);
  // A sound that is decoded already.
  SoundFile(std::vector<int16_t> decoded, int channels, int sampleRate);

  bool IsStreamed() const { return !bytes.empty() && seconds > 5; }
  // The whole sound, decoded by the first call.
  const std::vector<int16_t>& Samples() const;

  std::string bytes;
  int channels = 0;
  int sampleRate = 0;
  double seconds = 0;

 private:
  mutable std::vector<int16_t> samples;
};

}  // namespace tambrel
