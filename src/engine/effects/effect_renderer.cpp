/*
 * Supplies emitters and trails with frames, a time step and a tint by age. CheckContent tests the
 * sprite names up front, while the frames are loaded at the first call of Frames. UseFrame relies
 * on the collection loaded there, so it must be given a frame from Frames.
 */
#include "engine/effects/effect_renderer.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/scene/time.h"

namespace tambrel {

DEFINE_COMPONENT(EffectRenderer) {
  FIELDS(collection, sprite, color, sizeOverLife, alphaOverLife, colorOverLife, blend, realTime);
}

void EffectRenderer::CheckContent() {
  Renderer::CheckContent();
  if (sprite.empty()) throw std::invalid_argument("an effect needs a sprite");
  const SpriteCollectionPtr found = SpriteCollection::Find(collection);
  for (const std::string& name : sprite) {
    if (found && found->FindSprite(name)) continue;
    throw std::invalid_argument(fmt::format("the collection '{}' has no sprite '{}'", collection, name));
  }
}

float EffectRenderer::FrameStep() const { return realTime ? Time::RealDelta() : Time::Delta(); }

std::span<const SpriteFrame* const> EffectRenderer::Frames() {
  // The flag is set before loading, so a collection that fails to load is not tried again and the
  // list stays empty.
  if (std::exchange(framesWereFound, true)) return frames;
  loadedCollection = SpriteCollection::Load(collection);
  for (const std::string& name : sprite) {
    if (const SpriteFrame* frame = loadedCollection ? loadedCollection->GetSprite(name) : nullptr)
      frames.push_back(frame);
  }
  return frames;
}

void EffectRenderer::UseFrame(DrawList& list, const SpriteFrame& frame) {
  list.SetTexture(loadedCollection->Page(frame.page));
  list.SetBlend(blend);
}

Color EffectRenderer::ColorAt(float age) const {
  Color tint = color * colorOverLife.At(age);
  // Multiplies the alpha that the colour keys have already given.
  tint.a *= alphaOverLife.At(age);
  return tint;
}

// The length of the matrix's x column, which rotation does not change.
float EffectRenderer::WorldUnit() const { return glm::length(Vec3(GetNode().WorldMatrix()[0])); }

}  // namespace tambrel
