#pragma once

#include "engine/render/renderer.h"

namespace tambrel {

class Skeleton;

// Draws the slots after one <split/> of a skeleton's rig, with an order and shader values of its own.
// The skeleton adds these to its node.
class SkeletonPart final : public Renderer {
  COMPONENT(SkeletonPart, Renderer);

 public:
  std::optional<Bounds> WorldBounds() override;
  void Draw(DrawList& list) override;

 protected:
  Bounds DissolveBounds(const Bounds& drawn) override;

 private:
  friend class Skeleton;

  Ref<Skeleton> skeleton;
  int part = 0;
};

}  // namespace tambrel
