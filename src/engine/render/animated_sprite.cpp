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
  playing = true;
  SetClipTime(startTime);
}

void AnimatedSprite::SetClipTime(float seconds) {
  if (!current) return;
  const float length = current->Length();
  time = current->loop ? seconds - std::floor(seconds / length) * length : std::clamp(seconds, 0.0f, length);
  const int last = static_cast<int>(current->frames.size()) - 1;
  const std::string& name = current->frames[std::clamp(FloorToInt(time * current->fps), 0, last)];
  if (name != SpriteName()) SetSprite(name);
}

void AnimatedSprite::Animate() {
  if (!playing) return;
  SetClipTime(time + Time::Delta() * speed);
  if (current->loop || time < current->Length()) return;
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
