#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tambrel {

// A pack of music and effects, which the content build writes. Entry i of a name list names entry i of its clip list.
class AudioData final : public Component {
  COMPONENT(AudioData, Component);

 public:
  std::vector<AudioClip> bgms;
  std::vector<std::string> bgmNames;
  std::vector<AudioClip> sounds;
  std::vector<std::string> soundNames;
};

}  // namespace tambrel
