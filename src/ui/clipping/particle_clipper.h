#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Renderer;

// Clips renderers that have the shader "SectorClip" to a sector around its node. Its owner refreshes it every frame.
class ParticleClipper final : public Component {
  COMPONENT(ParticleClipper, Component);

 public:
  void Init(std::vector<Ref<Renderer>> renderers) { particleRemderers = std::move(renderers); }
  void Refresh();
  void DisableAllSkeletons();

  void OnDisable() override { DisableAllSkeletons(); }

  bool isDisabled = false;
  bool isClockwise = false;
  // Degrees from the x axis. Equal angles are the whole circle.
  float startAngle = 0;
  float endAngle = 360;
  // Nothing nearer to the centre than this is clipped. In world units.
  float minimumClipRadius = 0;
  // The degrees over which an edge fades.
  float clipGradation = 5;
  std::vector<Ref<Renderer>> particleRemderers;
};

}  // namespace tambrel
