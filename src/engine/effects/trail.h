#pragma once

#include <optional>
#include <vector>

#include "engine/effects/effect_renderer.h"

namespace tambrel {

// A ribbon along the way that its node has lately come. The right end of its sprite is at the node.
class Trail final : public EffectRenderer {
  COMPONENT(Trail, EffectRenderer);

 public:
  // For a node that has jumped to another place. Hiding it does the same.
  void Clear() { points.clear(); }

  void OnDisable() override;
  void LateUpdate() override;
  void CheckContent() override;
  std::optional<Bounds> WorldBounds() override;
  void Draw(DrawList& list) override;

 private:
  struct Point {
    Vec3 position;
    float age = 0;  // From 0 to 1.
  };

  void Age(float seconds);
  void Follow(Vec3 head);
  Vec3 HalfWidthAt(size_t index) const;

  float life = 0.3f;
  float width = 1;

  std::vector<Point> points;  // In the world, oldest first.
};

}  // namespace tambrel
