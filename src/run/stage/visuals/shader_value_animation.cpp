/*
 * Advances the value by speed each frame, whether or not the node has a renderer, then writes it
 * to the shared material or to the renderer alone.
 */
#include "run/stage/visuals/shader_value_animation.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace tambrel {

DEFINE_COMPONENT(ShaderValueAnimation) {
  FIELDS(speed, limit, useStartValue, startValue, targetShaderProperty, isShareMaterial);
}

void ShaderValueAnimation::OnCreate() {
  if (useStartValue) value = startValue;
}

void ShaderValueAnimation::Update() {
  Advance();
  Renderer* renderer = GetNode().FindComponent<Renderer>();
  if (!renderer) return;
  ShaderValues& values = isShareMaterial && renderer->material ? renderer->material->values : renderer->shaderValues;
  values.SetFloat(targetShaderProperty, value);
}

void ShaderValueAnimation::Advance() {
  value += Time::SmoothDelta() * speed;
  if ((speed > 0 && value > limit) || (speed < 0 && value < limit)) {
    if (!useStartValue) {
      // With a limit of -1, a value of -1.02 goes on from -0.02.
      value = limit != 0 ? std::fmod(value, limit) : 0;
    } else if (speed * startValue < 0) {
      // Reached only when startValue lies on the other side of zero from the direction of speed.
      value = startValue;
    }
  }
  if (value > 1) value -= 1;
}

}  // namespace tambrel
