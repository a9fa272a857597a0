/*
 * Passes named values and colours to shaderValues, but only while a shader is set; a value sent
 * earlier is dropped, not kept for later.
 */
#include "core/app/game_shader_effect.h"

namespace tambrel {

DEFINE_COMPONENT(GameShaderEffect) {}

void GameShaderEffect::SetShaderValue(std::string_view valueName, float value) {
  if (shader) shaderValues.SetFloat(valueName, value);
}

float GameShaderEffect::GetShaderValue(std::string_view valueName) const {
  return shader ? shaderValues.GetFloat(valueName) : 0.0f;
}

void GameShaderEffect::SetShaderColor(std::string_view valueName, Color color) {
  if (shader) shaderValues.SetColor(valueName, color);
}

}  // namespace tambrel
