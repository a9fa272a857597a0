#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/ogg_decoder.h"
#include "engine/audio/sound_file.h"

namespace tambrel {

struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
};

// One playing of a sound on the open device. It sounds from its making until its end or its destruction.
class Voice {
 public:
  Voice(std::shared_ptr<const SoundFile> file, double startSeconds, const VoiceSettings& settings);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void Apply(const VoiceSettings& settings);
  // Keeps a streamed sound supplied. Call it every frame.
  void Feed();

 private:
  void Queue(std::span<const int16_t> samples);
  void QueueNextChunk();
  void DropPlayedBuffers();

  std::shared_ptr<const SoundFile> file;
  std::optional<OggDecoder> stream;
  std::vector<int16_t> chunk;
  unsigned source = 0;
  bool loop = false;
};

}  // namespace tambrel
