#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/texture.h"

namespace tambrel {

// The copies of textures in one GL context. A texture may outlive the context, and is then uploaded anew to the next.
class GlTextures {
 public:
  // Whether the half and quarter sizes of a picture may be read. In software that makes each pixel two fifths dearer.
  enum class Levels { Largest, All };

  // Binds the texture to the unit, uploading what the context does not have yet. Null is plain white.
  // Says whether every texel is known to be opaque.
  bool Bind(Texture* texture, int unit, Levels levels = Levels::Largest);
  // The framebuffer that draws into a target texture.
  uint32_t Framebuffer(Texture& target);

 private:
  struct Copy;

  Copy& BindCopy(Texture& texture, Levels levels = Levels::Largest);
  // Says whether every texel is opaque; an updatable texture may change, so it never is.
  static bool Allocate(const Texture& texture, int levelCount);
  static void AddLevels(const Texture& texture, Copy& copy, int levelCount);
  static void ApplyWrap(const Texture& texture, Copy& copy);
  static void UploadChanges(Texture& texture);

  std::shared_ptr<const bool> contextLife = std::make_shared<bool>();
  TexturePtr white;
};

}  // namespace tambrel
