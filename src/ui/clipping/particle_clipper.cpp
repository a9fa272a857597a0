#include "ui/clipping/particle_clipper.h"

#include "engine/render/renderer.h"

namespace tambrel {

namespace {

float WrappedOnce(float degrees) {
  if (degrees <= -180) return degrees + 360;
  return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

DEFINE_COMPONENT(ParticleClipper) {
  FIELDS(isDisabled, isClockwise, startAngle, endAngle, minimumClipRadius, clipGradation);
  OPTIONAL_FIELDS(particleRemderers);
}

void ParticleClipper::Refresh() {
  if (isDisabled) return DisableAllSkeletons();
  startAngle = WrappedOnce(startAngle);
  endAngle = WrappedOnce(endAngle);

  const Vec3 center = GetNode().WorldPosition();
  const Vec3 rotation = QuatToEuler(GetNode().WorldRotation());
  for (const Ref<Renderer>& renderer : particleRemderers) {
    if (!renderer || !renderer->IsActiveInHierarchy()) continue;
    ShaderValues& values = renderer->shaderValues;
    values.SetFloat("_IsUseClipping", 1);
    values.SetFloat("_CenterX", center.x);
    values.SetFloat("_CenterY", center.y);
    values.SetFloat("_CenterZ", center.z);
    values.SetFloat("_RotationX", rotation.x);
    values.SetFloat("_RotationY", rotation.y);
    values.SetFloat("_RotationZ", rotation.z);
    values.SetFloat("_StartAngle", startAngle);
    values.SetFloat("_EndAngle", endAngle);
    values.SetFloat("_IsClockwise", isClockwise ? 1 : 0);
    values.SetFloat("_MinClipRadius", minimumClipRadius);
    values.SetFloat("_ClipGradation", clipGradation);
  }
}

void ParticleClipper::DisableAllSkeletons() {
  for (const Ref<Renderer>& renderer : particleRemderers) {
    if (renderer) renderer->shaderValues.SetFloat("_IsUseClipping", 0);
  }
}

}  // namespace tambrel
