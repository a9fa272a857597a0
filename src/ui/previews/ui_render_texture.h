#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Texture;

// Draws the preview of one object into a texture.
class UIRenderTexture : public Component {
 public:
  // PENDING: previews in textures
  void RefreshData(const std::string& /*id*/, const std::string& /*type*/, bool /*isGray*/, bool /*useReflect*/) {}
  std::shared_ptr<Texture> GetRenderTexture() const { return nullptr; }
};

}  // namespace tambrel
