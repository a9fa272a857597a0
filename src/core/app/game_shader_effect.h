#pragma once

#include <string_view>

#include "engine/render/camera_effect.h"

namespace tambrel {

// A full-screen effect whose shader values the game sets by name. Without a shader it ignores them and reads 0.
class GameShaderEffect final : public CameraEffect {
  COMPONENT(GameShaderEffect, CameraEffect);

 public:
  void SetShaderValue(std::string_view valueName, float value);
  float GetShaderValue(std::string_view valueName) const;
  void SetShaderColor(std::string_view valueName, Color color);
};

}  // namespace tambrel
