#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class ParticleClipper;
class Renderer;

// Small aids for trying things out in the templates below "Samples/".

// Feeds the shader "LaserBeam", which ends a beam at a distance from this node.
class TestGhostKingLaserBeam final : public Component {
  COMPONENT(TestGhostKingLaserBeam, Component);

 public:
  void Update() override;

  float distance = 5;
  // The length over which the end fades.
  float alphaDistance = 0;
  std::vector<Ref<Renderer>> particleRemderers;
};

// Turns a clipper's sector round and round.
class TestParticleClipping final : public Component {
  COMPONENT(TestParticleClipping, Component);

 public:
  void Update() override;

  Ref<ParticleClipper> particleClipper;
  float startAngle = -160;
  float endAngle = 0;
};

// Turns its node, in degrees a second.
class TestRotator final : public Component {
  COMPONENT(TestRotator, Component);

 public:
  void Update() override;

  float rotateX = 0;
  float rotateY = 0;
  float rotateZ = 0;
};

// Times ten million of the library's remainders, and one made by hand, in every frame.
class TestScriptPerformance final : public Component {
  COMPONENT(TestScriptPerformance, Component);

 public:
  static float GetRemainder(float a, float b);
  void Update() override;

  float originalValue = 123456;
  float standardValue = 123;
  // The library's result and seconds, then those of the hand-made one.
  float tmp0 = 0;
  float time0 = 0;
  float tmp1 = 0;
  float time1 = 0;
};

}  // namespace tambrel
