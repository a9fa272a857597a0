#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/effects/effect_fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_collection.h"

namespace tambrel {

// What emitters and trails share: their sprites, their clock, and a look that changes with age.
class EffectRenderer : public Renderer {
  COMPONENT(EffectRenderer, Renderer);

 public:
  void CheckContent() override;

  Color color;

 protected:
  float FrameStep() const;
  // The sprites that exist; the others have been reported.
  std::span<const SpriteFrame* const> Frames();
  void UseFrame(DrawList& list, const SpriteFrame& frame);
  // For an age from 0 to 1.
  Color ColorAt(float age) const;
  float SizeAt(float age) const { return sizeOverLife.At(age); }
  // How long one of the node's units is in the world.
  float WorldUnit() const;

 private:
  std::string collection = "Effects";
  std::vector<std::string> sprite;
  NumberOverLife sizeOverLife;
  NumberOverLife alphaOverLife;
  ColorOverLife colorOverLife;
  Blend blend = Blend::Normal;
  bool realTime = false;

  SpriteCollectionPtr loadedCollection;
  std::vector<const SpriteFrame*> frames;
  bool framesWereFound = false;
};

}  // namespace tambrel
