#pragma once

#include "engine/render/shader.h"
#include "engine/scene/component.h"

namespace tambrel {

class Renderer;

// Tells the shader "Radar" where its centre is.
class ParticleRadar final : public Component {
  COMPONENT(ParticleRadar, Component);

 public:
  void SetWorldPos();

  Ref<Renderer> particleRenderer;
  // Without a renderer the centre goes here, to everything that shares the material.
  MaterialPtr particleMaterial;
};

}  // namespace tambrel
