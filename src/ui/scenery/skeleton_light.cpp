/*
 * Feeds the skeleton shader a main light and, if wanted, a sub light. On each update a receiver
 * writes to its active renderers: LOCAL makes its own light the main one, GLOBAL takes the scene's
 * light, and BOTH takes the scene's light as main and its own as sub. Receivers find the scene's
 * light in an instance slot that SkeletonGlobalLight fills and empties as it is enabled and
 * disabled.
 */
#include "ui/scenery/skeleton_light.h"

#include <string_view>

#include "engine/render/renderer.h"

namespace tambrel {

namespace {

struct LightSwitch {
  bool isOff = false;
};

// The names under which the shader reads one light.
struct LightNames {
  std::string_view x, y, z, power, color;
};

constexpr LightNames kMainLight{"_SkeletonLightX", "_SkeletonLightY", "_SkeletonLightZ", "_SkeletonLightPow",
                                "_SkeletonLightColor"};
constexpr LightNames kSubLight{"_SkeletonLightX_Sub", "_SkeletonLightY_Sub", "_SkeletonLightZ_Sub",
                               "_SkeletonLightPow_Sub", "_SkeletonLightColor_Sub"};

// The source is a global light or a receiver.
void WriteLight(ShaderValues& values, const LightNames& names, const auto& source) {
  const Vec3 position = source.GetNode().WorldPosition();
  values.SetFloat(names.x, position.x);
  values.SetFloat(names.y, position.y);
  values.SetFloat(names.z, position.z);
  values.SetFloat(names.power, source.lightPower);
  values.SetColor(names.color, source.lightColor);
}

}  // namespace

DEFINE_COMPONENT(SkeletonGlobalLight) { FIELDS(lightPower, lightColor); }

void SkeletonGlobalLight::OnEnable() {
  // The whole node of the earlier light goes, with whatever else is on it, not just the component.
  if (const Ref<SkeletonGlobalLight> other = GlobalLight()) other->GetNode().DestroyNow();
  InstanceSlot<SkeletonGlobalLight>() = this;
}

void SkeletonGlobalLight::OnDisable() {
  // The check keeps a light that has been replaced from emptying the slot that its successor
  // holds.
  if (GlobalLight().Get() == this) InstanceSlot<SkeletonGlobalLight>() = nullptr;
}

DEFINE_COMPONENT(SkeletonLightReceiver) {
  FIELDS(isDisabled, surfaceType, usingLightType, lightPower, lightColor, isAbsoluteZ, absoluteZ);
  OPTIONAL_FIELDS(skeletonRenderers);
}

bool& SkeletonLightReceiver::IsLightOff() { return WorldState<LightSwitch>().isOff; }

void SkeletonLightReceiver::DisableAllSkeletons() {
  for (const Ref<Renderer>& renderer : skeletonRenderers) {
    if (renderer) renderer->shaderValues.SetFloat("_IsUseLight", 0);
  }
}

void SkeletonLightReceiver::Update() {
  // This turns the light off in the shader, whereas the shared switch below only stops the
  // writing, so the last values stay. Being tested first, it works even while that switch is set.
  if (isDisabled) return DisableAllSkeletons();
  if (IsLightOff()) return;
  for (const Ref<Renderer>& renderer : skeletonRenderers) {
    if (renderer && renderer->IsActiveInHierarchy()) Light(*renderer);
  }
}

void SkeletonLightReceiver::Light(Renderer& renderer) const {
  ShaderValues& values = renderer.shaderValues;
  if (usingLightType == LightType::LOCAL) {
    WriteLight(values, kMainLight, *this);
  } else if (const Ref<SkeletonGlobalLight> global = SkeletonGlobalLight::GlobalLight()) {
    WriteLight(values, kMainLight, *global);
  } else {
    // BOTH ends up here too when the scene has no global light: the receiver's own light does not
    // step in as the main one.
    return values.SetFloat("_IsUseLight", 0);
  }
  values.SetFloat("_IsUseLight", 1);
  // Has to come after WriteLight, whose z it replaces. With a skeleton at z 5 and an absoluteZ of
  // 2, the shader reads 7. The sub light keeps its real z.
  if (isAbsoluteZ) values.SetFloat(kMainLight.z, renderer.GetNode().WorldPosition().z + absoluteZ);
  values.SetFloat("_IsUseNormalMap", surfaceType == SurfaceType::NORMAL_MAP ? 1 : 0);
  values.SetFloat("_IsUseLight_Sub", usingLightType == LightType::BOTH ? 1 : 0);
  if (usingLightType == LightType::BOTH) WriteLight(values, kSubLight, *this);
}

}  // namespace tambrel
