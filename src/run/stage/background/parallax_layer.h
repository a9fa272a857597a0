#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace tambrel {

// A band of scenery that repeats sideways and passes faster than the strip behind it.
class ParallaxLayer final : public Renderer {
  COMPONENT(ParallaxLayer, Renderer);

 public:
  // The background's camera is at `x`, and the stage's is `height` above its floor.
  void Follow(float x, float height);

  void CheckContent() override;
  std::optional<Bounds> WorldBounds() override;
  void Draw(DrawList& list) override;

  // What follows the set's code in the texture's name.
  std::string picture;
  TexturePtr texture;
  Color color;

 private:
  float PictureBottom() const;

  // Its share of the land's speed.
  float scrollRate = 0.3f;
  float width = 64;
  float top = 0;
  // The picture's last row is stretched down to here.
  float bottom = -21;

  float viewX = 0;
  // How far it has moved against the strip.
  Vec2 shift{};
};

}  // namespace tambrel
