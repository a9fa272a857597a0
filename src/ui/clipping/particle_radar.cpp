#include "ui/clipping/particle_radar.h"

#include "engine/render/renderer.h"

namespace tambrel {

DEFINE_COMPONENT(ParticleRadar) {
  OPTIONAL_FIELDS(particleRenderer, particleMaterial);
  EVENTS(SetWorldPos);
}

void ParticleRadar::SetWorldPos() {
  if (!particleRenderer && !particleMaterial) return;
  ShaderValues& values = particleRenderer ? particleRenderer->shaderValues : particleMaterial->values;
  const Vec3 center = GetNode().WorldPosition();
  values.SetFloat("_CenterX", center.x);
  values.SetFloat("_CenterY", center.y);
}

}  // namespace tambrel
