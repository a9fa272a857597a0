#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/render/texture.h"

namespace tambrel {

// The copies of textures in one GL context. A texture may outlive the context, and is then uploaded anew to the next.
class GlTextures {
 public:
  // Whether the half and quarter sizes of a picture may be read. In software that makes each pixel two fifths dearer.
  enum class Levels { Largest, All };
  // The quarter size: the smallest that is kept of a picture.
  static constexpr int kSmallestLevel = 2;

  // Binds the texture to the unit, uploading what the context does not have yet. Null is plain white. A fixed picture
  // is held from the size of finestLevel (0 whole, 1 half, 2 quarter) down, and only once some draw needs a larger
  // size is it decoded again from its file with that size too, before that draw.
  // Says whether every texel is known to be opaque.
  bool Bind(Texture* texture, int unit, Levels levels = Levels::Largest, int finestLevel = 0);
  // The framebuffer that draws into a target texture.
  uint32_t Framebuffer(Texture& target);
  // Before each frame: hands the driver one picture that waits to be prepared, and once a new scene has drawn for a
  // moment, lets go of the fixed pictures that it has not drawn since it came. Those are read again from their files
  // when something shows them later, so that the pictures of one scene do not stay in memory through the next.
  void BeginFrame(std::string_view sceneName);

  // The frames that a new scene draws before the pictures it has not drawn are let go.
  static constexpr int kSceneSettlingFrames = 30;

 private:
  struct Copy;
  using Held = std::unordered_set<Copy*>;

  Copy& BindCopy(Texture& texture, Levels levels = Levels::Largest, int finestLevel = 0);
  // Says whether every texel is opaque; an updatable texture may change, so it never is.
  static bool Allocate(const Texture& texture, int levelCount, int firstLevel);
  static void AddLevels(const Texture& texture, Copy& copy, int levelCount);
  static void ApplyWrap(const Texture& texture, Copy& copy);
  static void UploadChanges(Texture& texture);

  std::shared_ptr<const bool> contextLife = std::make_shared<bool>();
  // The copies of fixed pictures, which remove themselves as they go.
  std::shared_ptr<Held> held = std::make_shared<Held>();
  TexturePtr white;
  uint64_t frame = 0;
  std::string sceneName;
  // The frame in which the current scene was first seen, until its unused pictures have been let go.
  std::optional<uint64_t> sceneCameAt;
};

}  // namespace tambrel
