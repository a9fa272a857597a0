#pragma once

#include <vector>

#include "engine/animation/rig.h"

namespace tambrel {

// What every bone and slot of a rig is doing at one moment. Once sized for a rig it allocates no more.
struct Pose {
  struct Slot {
    int sprite = Rig::kNoSprite;
    Color color;
  };

  std::vector<Placement> bones;
  std::vector<Slot> slots;
  std::vector<glm::mat3> matrices;  // From each bone's art pixels to the skeleton's units.

  void SetUp(const Rig& rig, const RigSkin& skin);
  // On top of the set-up pose. Each timeline of the animation samples its keys from its own segment, which is kept
  // for the next phase.
  void Apply(const RigAnimation& animation, float phase, std::vector<Keys::Segment>& segments);
  // Draws this pose back towards an earlier one: all the way at a weight of 1. Sprites are not mixed.
  void MixWith(const Pose& earlier, float weight);
  // From each bone's parent, or kNoIndex for a root.
  void ComputeMatrices(const std::vector<int>& parents, float pixelsPerUnit);
};

}  // namespace tambrel
