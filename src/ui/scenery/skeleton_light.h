#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

class Renderer;

// The point light of a scene. A new one destroys the one before.
class SkeletonGlobalLight final : public Component {
  COMPONENT(SkeletonGlobalLight, Component);

 public:
  static Ref<SkeletonGlobalLight> GlobalLight() { return InstanceSlot<SkeletonGlobalLight>(); }

  void OnEnable() override;
  void OnDisable() override;

  // The distance at which the light has fallen to half.
  float lightPower = 10;
  Color lightColor;
};

// Lights skeletons that have the shader "SkeletonLight": by the global light, by one of its own, or by both.
class SkeletonLightReceiver final : public Component {
  COMPONENT(SkeletonLightReceiver, Component);

 public:
  enum class SurfaceType { FLAT, NORMAL_MAP };
  BOOST_DESCRIBE_NESTED_ENUM(SurfaceType, FLAT, NORMAL_MAP)
  enum class LightType { LOCAL, GLOBAL, BOTH };
  BOOST_DESCRIBE_NESTED_ENUM(LightType, LOCAL, GLOBAL, BOTH)

  // While this is set, every receiver leaves its skeletons as they are.
  static bool& IsLightOff();

  void DisableAllSkeletons();
  void Update() override;
  void OnDisable() override { DisableAllSkeletons(); }

  bool isDisabled = false;
  SurfaceType surfaceType = SurfaceType::NORMAL_MAP;
  LightType usingLightType = LightType::GLOBAL;
  float lightPower = 10;
  Color lightColor;
  // Takes the light to be this far behind each skeleton, wherever it is.
  bool isAbsoluteZ = false;
  float absoluteZ = 0;
  std::vector<Ref<Renderer>> skeletonRenderers;

 private:
  void Light(Renderer& renderer) const;
};

}  // namespace tambrel
