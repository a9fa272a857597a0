/*
 * Turns a clip's time into the frame that the sprite shows. Play copies the clip's numbers and
 * ends in SetClipTime, which Animate also calls with the time moved on by `speed`. The sprite is
 * touched only when the frame or the sprite itself has changed.
 */
#include "engine/render/animated_sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/time.h"

namespace tambrel {

DEFINE_COMPONENT(AnimatedSprite, "animatedSprite") { FIELDS(clip, speed); }

void AnimatedSprite::Play(std::string_view clipName, float startTime) {
  const SpriteClip* found = Collection() ? Collection()->GetClip(clipName) : nullptr;
  if (!found) return;
  clip = found->name;
  current = {Collection(), found};
  clipLength = found->Length();
  clipFps = found->fps;
  lastFrame = static_cast<int>(found->frames.size()) - 1;
  clipLoops = found->loop;
  // No frame is -1, so SetClipTime below cannot return early on the last clip's frame.
  shownFrame = -1;
  foundFrames.assign(found->frames.size(), nullptr);
  clipCollection = Collection().get();
  playing = true;
  SetClipTime(startTime);
}

void AnimatedSprite::SetClipTime(float seconds) {
  if (!current) return;
  const float length = clipLength;
  // Rounding down also wraps negative times: with a length of 0.5, -0.1 becomes 0.4.
  time = clipLoops ? seconds - std::floor(seconds / length) * length : std::clamp(seconds, 0.0f, length);
  // A held clip ends one past its last frame: 6 frames at 12 fps give 0.5 * 12 = 6, held to 5.
  const int shown = std::clamp(FloorToInt(time * clipFps), 0, lastFrame);
  if (shown == shownFrame && SpriteChanges() == shownChanges) return;
  const std::string& name = current->frames[shown];
  if (name != SpriteName()) {
    const SpriteFrame*& found = foundFrames[shown];
    // The kept pointers belong to the collection the clip was played from, so after a change of
    // collection the name is looked up instead.
    const bool inClipCollection = Collection().get() == clipCollection;
    if (found && inClipCollection) {
      SetFoundSprite(name, found);
    } else {
      SetSprite(name);
      if (inClipCollection) found = Frame();
    }
  }
  shownFrame = shown;
  shownChanges = SpriteChanges();
}

void AnimatedSprite::Animate() {
  if (!playing) return;
  SetClipTime(time + Time::Delta() * speed);
  if (clipLoops || time < clipLength) return;
  // Cleared before the callback, so that a Play made in there stays in force.
  playing = false;
  onComplete();
}

void AnimatedSprite::OnFieldsChanged() {
  Sprite::OnFieldsChanged();
  if (!current || current->name != clip) Play(clip);
}

void AnimatedSprite::CheckContent() {
  Sprite::CheckContent();
  if (!clip.empty() && !(Collection() && Collection()->FindClip(clip))) {
    throw std::invalid_argument(fmt::format("its collection has no clip \"{}\"", clip));
  }
}

}  // namespace tambrel
