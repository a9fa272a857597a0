#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/callback.h"

namespace tambrel {

// A sprite that plays the frame clips of its collection, on scaled time. The clip that a template names plays from
// the start.
class AnimatedSprite final : public Sprite {
  COMPONENT(AnimatedSprite, Sprite);

 public:
  // Shows the frame of that time at once. An unknown clip is reported and changes nothing; nor does an empty name.
  void Play(std::string_view clipName, float startTime = 0);
  // Holds the frame that is showing.
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }
  // The clip that was played last.
  const std::string& ClipName() const { return clip; }

  // Seconds into the clip: wrapped for one that loops, and held at the end for one that does not.
  float ClipTime() const { return time; }
  void SetClipTime(float seconds);

  void Animate() override;
  void OnFieldsChanged() override;
  void CheckContent() override;

  float speed = 1;
  // When a clip that does not loop reaches its end.
  Callback<> onComplete;

 private:
  std::string clip;
  // Shares the ownership of its collection.
  std::shared_ptr<const SpriteClip> current;
  // What a frame reads of the clip, kept beside the time.
  float clipLength = 0;
  float clipFps = 0;
  int lastFrame = 0;
  bool clipLoops = false;
  bool playing = false;
  float time = 0;
  // The frame of the clip that the sprite was last found or made to show, and the sprite's changes at that moment:
  // while both stay, its name is still that frame's.
  int shownFrame = -1;
  uint32_t shownChanges = 0;
  // The sprites of the clip's frames that have been found in the collection it was played from, which `current` keeps.
  std::vector<const SpriteFrame*> foundFrames;
  const SpriteCollection* clipCollection = nullptr;
};

}  // namespace tambrel
